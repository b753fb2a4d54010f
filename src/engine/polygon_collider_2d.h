#pragma once

#include <vector>

#include "engine/collider_2d.h"

namespace engine {

// A simple polygon (convex or not) through points in the object's local units.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  // Fewer than three points make a collider that no query finds.
  void SetPoints(std::vector<Vector2> points);

 protected:
  void UpdateShape() override;
  Vector2 ClosestPointOnShape(Vector2 position) const override;
  const std::vector<Vector2>& Outline() const override { return world_; }

 private:
  bool Contains(Vector2 position) const;

  std::vector<Vector2> points_;
  std::vector<Vector2> world_;
};

}  // namespace engine
