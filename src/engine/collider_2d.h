#pragma once

#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/quaternion.h"
#include "engine/vector2.h"
#include "engine/vector3.h"

namespace engine {

// Axis-aligned bounds in world units.
struct Bounds2D {
  Vector2 min;
  Vector2 max;
};

// A collider in the 2D physics queries, on its object's layer. Enabled colliders on active
// objects take part; the shape is read from the transform when the collider is enabled and
// at each fixed step when the transform moved (Physics2D::SyncTransforms at once).
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // The shape's centre relative to the object, in its local units.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The point of the collider nearest to `position` (world); `position` itself when inside.
  Vector2 ClosestPoint(Vector2 position) const { return ClosestPointOnShape(position); }
  // Whether a circle touches or overlaps the collider (touching counts).
  bool OverlapsCircle(Vector2 centre, float radius) const;
  // Whether two colliders touch or overlap.
  bool Overlaps(const Collider2D& other) const;
  const Bounds2D& bounds() const { return bounds_; }

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other);

  void OnEnable() override;
  void OnDisable() override;

  // Recomputes the world shape and `bounds_` from the transform.
  virtual void UpdateShape() = 0;
  virtual Vector2 ClosestPointOnShape(Vector2 position) const = 0;
  // A circle gives its world centre and radius; other shapes answer false.
  virtual bool AsCircle(Vector2& centre, float& radius) const {
    (void)centre;
    (void)radius;
    return false;
  }
  // The world outline of a shape with corners, in order around it.
  virtual const std::vector<Vector2>& Outline() const;
  // For subclasses after a shape setter: re-reads the shape and moves it in the grid.
  void ShapeChanged();

  Bounds2D bounds_;

 private:
  friend class Physics2D;

  // Whether the transform moved since the shape was read; remembers where it is now.
  bool TransformMoved();

  bool isTrigger_ = false;
  Vector2 offset_;
  // The world pose the shape was read at.
  Vector3 syncedPosition_;
  Quaternion syncedRotation_;
  Vector3 syncedScale_;
  // Set while registered with Physics2D.
  int index_ = -1;
  std::uint64_t enableSerial_ = 0;
  std::uint32_t queryStamp_ = 0;
  bool moved_ = false;
};

}  // namespace engine
