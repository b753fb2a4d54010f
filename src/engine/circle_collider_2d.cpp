/*
 * Keeps a world-space circle in step with the transform and answers nearest-point queries from it.
 * UpdateShape must have run first, since the world radius starts at 0.
 */
#include "engine/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void CircleCollider2D::UpdateShape() {
  const Vector3 centre = transform().TransformPoint(Vector3(offset()));
  const Vector3 scale = transform().lossyScale();
  worldCentre_ = {centre.x, centre.y};
  worldRadius_ = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  bounds_ = {worldCentre_ - Vector2(worldRadius_, worldRadius_),
             worldCentre_ + Vector2(worldRadius_, worldRadius_)};
}

Vector2 CircleCollider2D::ClosestPointOnShape(Vector2 position) const {
  const Vector2 d = position - worldCentre_;
  const float distance = d.magnitude();
  // Returning here also covers the centre itself, so the division below never sees distance 0.
  // With radius 2 and d (4, 0), d is scaled by 0.5.
  if (distance <= worldRadius_) return position;
  return worldCentre_ + d * (worldRadius_ / distance);
}

bool CircleCollider2D::AsCircle(Vector2& centre, float& radius) const {
  centre = worldCentre_;
  radius = worldRadius_;
  return true;
}

}  // namespace engine
