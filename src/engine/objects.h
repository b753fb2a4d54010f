#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/scene_manager.h"

namespace engine {

// A deep copy of `original` with its components and children, at the root of the active
// scene or under `parent` (keeping the local position). The root's name gets "(Clone)".
// References that components hold to objects inside the template are turned to the copies
// through Component::RemapReferences. Throws when a component cannot be copied.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// Copies the component's game object and returns the matching component of the copy.
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr);

// Destroys a game object (with its children) or a component at the end of the frame.
// Null, or an object already destroyed, is ignored.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.Get()));
}
inline void Destroy(Object& object) { Destroy(&object); }
// Destroys at once; for tests and tools.
void DestroyImmediate(Object* object);
inline void DestroyImmediate(Object& object) { DestroyImmediate(&object); }

// Keeps a root object (with its children) when scenes change.
void KeepAcrossScenes(GameObject& object);

// Every game object of the loaded scenes (active first, then the kept scene), depth-first.
std::vector<GameObject*> AllGameObjects(bool includeInactive);

// The first component of type T on an active object of the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (GameObject* go : AllGameObjects(includeInactive)) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (GameObject* go : AllGameObjects(includeInactive)) {
    for (T* t : go->GetComponents<T>()) found.push_back(t);
  }
  return found;
}

namespace detail {
// The component of `copy` at the place of `component` in its original object.
Component& Counterpart(const Component& component, GameObject& copy);
}  // namespace detail

template <class T>
T& Instantiate(const T& component, Transform* parent) {
  GameObject& copy = Instantiate(component.gameObject(), parent);
  return static_cast<T&>(detail::Counterpart(component, copy));
}

}  // namespace engine
