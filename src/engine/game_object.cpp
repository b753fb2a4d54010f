/*
 * Builds the object tree and keeps its ownership and back pointers in step. An object in the tree
 * is owned by one list, either its parent's children or a scene's roots; Detach takes the owning
 * pointer out of that list and Place puts it into another. Just roots carry a scene pointer, so
 * scene() climbs to the root first. Attach, Detach and Place raise the shared structure version,
 * which tells caches of a tree that they are stale.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/detail/lifecycle.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  // Added directly and not through Attach, so the transform takes index 0 and is given no clone
  // function.
  std::unique_ptr<Component> transform(new Transform());
  transform_ = static_cast<Transform*>(transform.get());
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

// Popping from the back fixes the order of destruction, which a vector's own destructor leaves
// unspecified.
GameObject::~GameObject() {
  // Children first, then components from the last added; the transform goes last.
  MarkTreeDestroyed();
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject& ref = *object;
  Place(std::move(object), parent, SceneManager::GetActiveScene());
  return ref;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    if (!go->activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Flipping the flag under an inactive parent changes nothing in effect: both checks give false
  // and no refresh runs.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  if (was != activeInHierarchy()) detail::Lifecycle::RefreshTree(*this);
}

Scene& GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return *root->scene_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component, Component::CloneFunction clone) {
  Component& c = *component;
  c.gameObject_ = this;
  c.clone_ = clone;
  components_.push_back(std::move(component));
  ++structureVersion_;
  // The owner pointer is set and the component stored before the lifecycle sees the behaviour.
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    detail::Lifecycle::Register(*b);
    detail::Lifecycle::Refresh(*b);
  }
  return c;
}

// The object must already be placed, since it is looked up in its owner's list. Clearing both
// pointers readies it for Place.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  ++structureVersion_;
  return owned;
}

// Sets just one of the two back pointers, so the object must arrive with both null. With a parent,
// `scene` is ignored.
void GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent, Scene& scene) {
  ++structureVersion_;
  if (parent != nullptr) {
    object->parent_ = &parent->gameObject();
    parent->gameObject().children_.push_back(std::move(object));
  } else {
    object->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
}

void GameObject::MarkTreeDestroyed() {
  detail::Lifecycle::MarkDestroyed(*this);
  for (const auto& c : components_) detail::Lifecycle::MarkDestroyed(*c);
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

}  // namespace engine
