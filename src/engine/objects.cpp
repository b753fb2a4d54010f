/*
 * Copies, destroys and lists whole object trees. Instantiate checks the template, clones it,
 * places the copy, remaps its references and refreshes it last, with the lifecycle suspended while
 * cloning and placing. Destruction is handed on to the lifecycle.
 */
#include "engine/objects.h"

#include <algorithm>

#include "engine/console.h"
#include "engine/detail/lifecycle.h"
#include "engine/exception.h"
#include "engine/object_map.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Walks the whole tree before anything is copied, so a component that cannot be cloned stops the
// call with no copy begun. Transforms are exempt because they never get a clone function from
// AddComponent.
void CheckClonable(const GameObject& go) {
  for (std::size_t i = 0; i < go.componentCount(); ++i) {
    const Component& c = go.GetComponentAt(i);
    if (dynamic_cast<const Transform*>(&c) == nullptr && !c.IsClonable()) {
      throw InvalidOperationException("A component of '" + go.name() + "' cannot be copied");
    }
  }
  const Transform& t = go.transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) CheckClonable(t.GetChild(i).gameObject());
}

void Collect(GameObject& go, bool includeInactive, std::vector<GameObject*>& out) {
  // The own flag is enough here: the walk starts at a root and stops at an inactive object, so the
  // ancestors are known to be active.
  if (go.IsDestroyed() || (!includeInactive && !go.activeSelf())) return;
  out.push_back(&go);
  Transform& t = go.transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i).gameObject(), includeInactive, out);
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  if (original.IsDestroyed()) throw ArgumentException("The Object you want to instantiate is null.");
  CheckClonable(original);
  ObjectMap map;
  std::vector<Component*> copies;
  detail::Lifecycle::Suspend();
  std::unique_ptr<GameObject> tree;
  try {
    tree = detail::Lifecycle::CloneTree(original, map, copies);
  } catch (...) {
    // Suspend must be paired with Resume on the failure path too, or the lifecycle would stay
    // suspended after the exception.
    detail::Lifecycle::Resume();
    throw;
  }
  detail::Lifecycle::Resume();
  GameObject& copy = *tree;
  copy.SetName(original.name() + "(Clone)");
  // Park it at the root of the active scene, then move it under the parent, keeping its
  // local values.
  detail::Lifecycle::Suspend();
  Scene& scene = SceneManager::GetActiveScene();
  detail::Lifecycle::PlaceRoot(std::move(tree), scene);
  if (parent != nullptr) copy.transform().SetParent(parent, false);
  detail::Lifecycle::Resume();
  // Remapping waits until the whole tree is copied, since a component may refer to an object
  // cloned after it. It comes before the refresh so that behaviours started there find the copies
  // and not the template.
  for (Component* c : copies) detail::Lifecycle::RemapReferences(*c, map);
  detail::Lifecycle::RefreshTree(copy);
  return copy;
}

void Destroy(Object* object) {
  if (object == nullptr) return;
  detail::Lifecycle::RequestDestroy(*object);
}

void DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  detail::Lifecycle::DestroyNow(*object);
}

void KeepAcrossScenes(GameObject& object) {
  if (object.IsDestroyed()) return;
  if (object.transform().parent() != nullptr) {
    Console::Warning("KeepAcrossScenes only works for root game objects", object.name());
    return;
  }
  // An object already in the kept scene needs no move, so repeated calls do nothing.
  if (&object.scene() == &SceneManager::KeptScene()) return;
  detail::Lifecycle::MoveToScene(object, SceneManager::KeptScene());
}

std::vector<GameObject*> AllGameObjects(bool includeInactive) {
  std::vector<GameObject*> all;
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::KeptScene()}) {
    for (GameObject* root : scene->GetRootGameObjects()) Collect(*root, includeInactive, all);
  }
  return all;
}

// Matches by position, so it relies on the copy listing its components in the original's order:
// the component at index 2 gives index 2 of the copy.
Component& detail::Counterpart(const Component& component, GameObject& copy) {
  const GameObject& original = component.gameObject();
  for (std::size_t i = 0; i < original.componentCount(); ++i) {
    if (&original.GetComponentAt(i) == &component) return copy.GetComponentAt(i);
  }
  throw ArgumentException("The component is not on its game object");
}

}  // namespace engine
