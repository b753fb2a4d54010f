#pragma once

#include "engine/collider_2d.h"

namespace engine {

// A circle; its world radius is the radius times the larger of the object's world scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void UpdateShape() override;
  Vector2 ClosestPointOnShape(Vector2 position) const override;
  bool AsCircle(Vector2& centre, float& radius) const override;

 private:
  float radius_ = 0.5f;
  Vector2 worldCentre_;
  float worldRadius_ = 0;
};

}  // namespace engine
