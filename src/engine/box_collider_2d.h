#pragma once

#include "engine/collider_2d.h"

namespace engine {

// A rectangle turned with the object (its world z angle), sized by the object's world scale.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  void UpdateShape() override;
  Vector2 ClosestPointOnShape(Vector2 position) const override;
  const std::vector<Vector2>& Outline() const override { return corners_; }

 private:
  Vector2 size_{1, 1};
  Vector2 worldCentre_;
  Vector2 halfExtents_;
  Vector2 axisX_{1, 0};  // the box's own x axis in the world
  std::vector<Vector2> corners_;
};

}  // namespace engine
