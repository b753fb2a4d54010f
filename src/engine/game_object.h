#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

class Scene;

// A node of a scene: a transform, components in the order they were added, ordered
// children, an own active flag and a layer. The scene owns its root objects, each object
// owns its children and components.
class GameObject final : public Object {
 public:
  // Makes a new, active object at the root of the active scene (or under `parent`).
  static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);

  ~GameObject() override;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }
  // The scene this object's root lives in.
  Scene& scene() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then the children depth-first; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then the parents.
  template <class T>
  T* GetComponentInParent() const;

  std::size_t componentCount() const { return components_.size(); }
  Component& GetComponentAt(std::size_t index) const { return *components_[index]; }

  // Changes whenever a component is added to or removed from any object, or an object joins
  // or leaves a parent or a scene: a cache of a tree's components is valid while it stays.
  static std::uint64_t StructureVersion() { return structureVersion_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class detail::Lifecycle;

  explicit GameObject(std::string name);
  Component& Attach(std::unique_ptr<Component> component, Component::CloneFunction clone);
  // Takes this object out of its parent's children or its scene's roots.
  std::unique_ptr<GameObject> Detach();
  // The reverse: the last child of `parent`, or the last root of `scene` without a parent.
  static void Place(std::unique_ptr<GameObject> object, Transform* parent, Scene& scene);
  void MarkTreeDestroyed();
  template <class F>
  void VisitDown(bool includeInactive, F&& f) const;

  Scene* scene_ = nullptr;  // of a root; children ask their root
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  int layer_ = 0;
  static inline std::uint64_t structureVersion_ = 0;
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneAs(const Component& c) {
  return std::make_unique<T>(static_cast<const T&>(c));
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
  static_assert(!std::is_same_v<T, Transform>, "every game object already has its transform");
  Component::CloneFunction clone = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) clone = &detail::CloneAs<T>;
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), clone));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class F>
void GameObject::VisitDown(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy()) return;
  if (!f(*this)) return;
  for (const auto& child : children_) child->VisitDown(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDown(includeInactive, [&](const GameObject& go) {
    if (found == nullptr) found = go.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitDown(includeInactive, [&](const GameObject& go) {
    for (T* t : go.GetComponents<T>()) found.push_back(t);
    return true;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go != nullptr; go = go->parent_) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
