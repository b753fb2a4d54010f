#pragma once

#include <cstddef>
#include <string_view>

#include "engine/component.h"
#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine {

// Position (with z for drawing depth), rotation and scale of a game object relative to
// its parent, and the hierarchy seen from the transform side.
class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Vector3 position() const;
  void SetPosition(Vector3 position);

  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  // The scale in the world: the product of the scales up the hierarchy.
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const;
  // Moves this object under `parent` (null: the root of its scene), as its last child.
  // With worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  // A direct child by name, or a path of names separated by '/'; null when missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;
  friend class detail::Lifecycle;

  Transform() = default;
  Vector3 ToParent(Vector3 local) const;
  Vector3 FromParent(Vector3 parentSpace) const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
