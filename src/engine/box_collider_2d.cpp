/*
 * Turns a local size into a world-space rectangle and finds the nearest point on it. UpdateShape
 * caches the centre, half extents, x axis, corners and bounds; ClosestPointOnShape reads only that
 * cache, so it answers for the pose of the last update.
 */
#include "engine/box_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  ShapeChanged();
}

void BoxCollider2D::UpdateShape() {
  const Vector3 centre = transform().TransformPoint(Vector3(offset()));
  const Vector3 scale = transform().lossyScale();
  // The turned x axis is flattened onto the xy plane and renormalised; one pointing straight along
  // z has length 0 and falls back to (1, 0).
  const Vector3 axis = transform().rotation() * Vector3(1, 0, 0);
  const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  axisX_ = length > 0 ? Vector2(axis.x / length, axis.y / length) : Vector2(1, 0);
  worldCentre_ = {centre.x, centre.y};
  halfExtents_ = {size_.x * std::fabs(scale.x) / 2, size_.y * std::fabs(scale.y) / 2};
  const Vector2 axisY{-axisX_.y, axisX_.x};
  // Half the size of the enclosing upright box: half extents (2, 1) turned 90 degrees reach (1,
  // 2).
  const Vector2 reach{std::fabs(axisX_.x) * halfExtents_.x + std::fabs(axisY.x) * halfExtents_.y,
                      std::fabs(axisX_.y) * halfExtents_.x + std::fabs(axisY.y) * halfExtents_.y};
  bounds_ = {worldCentre_ - reach, worldCentre_ + reach};
  const Vector2 u = axisX_ * halfExtents_.x;
  const Vector2 v = axisY * halfExtents_.y;
  corners_ = {worldCentre_ - u - v, worldCentre_ + u - v, worldCentre_ + u + v, worldCentre_ - u + v};
}

Vector2 BoxCollider2D::ClosestPointOnShape(Vector2 position) const {
  const Vector2 axisY{-axisX_.y, axisX_.x};
  const Vector2 d = position - worldCentre_;
  // In the box's own frame, clamped to its extents, and back.
  const float u = std::clamp(d.x * axisX_.x + d.y * axisX_.y, -halfExtents_.x, halfExtents_.x);
  const float v = std::clamp(d.x * axisY.x + d.y * axisY.y, -halfExtents_.y, halfExtents_.y);
  return worldCentre_ + axisX_ * u + axisY * v;
}

}  // namespace engine
