#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class GameObject;
class Transform;
class ObjectMap;

// Something attached to a game object. Components are made by GameObject::AddComponent,
// which also records how to copy them, so a game object that carries them can be
// instantiated (components that cannot be copied make Instantiate fail).
class Component : public Object {
 public:
  using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  bool IsClonable() const { return clone_ != nullptr; }

 protected:
  Component() = default;
  Component(const Component& other) : Object(other), clone_(other.clone_) {}

  // Called on a fresh copy made by Instantiate, once the whole copy exists: references to
  // objects inside the copied template are turned into references to their copies.
  virtual void RemapReferences(const ObjectMap& map) { (void)map; }

 private:
  friend class GameObject;
  friend class detail::Lifecycle;

  GameObject* gameObject_ = nullptr;
  CloneFunction clone_ = nullptr;
};

}  // namespace engine

// The component templates above are defined with GameObject.
#include "engine/game_object.h"  // IWYU pragma: export
