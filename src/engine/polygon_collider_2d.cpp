/*
 * Turns a polygon's local points into a world outline with bounds, and finds the point of that
 * shape nearest to a position. UpdateShape fills world_ and bounds_, which Contains and
 * ClosestPointOnShape then read, so it has to run after the points or the transform change.
 * Positions inside the polygon are their own nearest point; others are measured against the edges.
 */
#include "engine/polygon_collider_2d.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float lengthSq = ab.sqrMagnitude();
  // Repeated points make an edge of no length, which would divide by zero below.
  if (lengthSq == 0) return a;
  // t is the projection's place along the edge, held to its ends: from (0,0) to (4,0), the point
  // (6,3) gives 24/16 = 1.5, clamped to 1.
  const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq, 0.0f, 1.0f);
  return a + ab * t;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::UpdateShape() {
  world_.clear();
  for (Vector2 p : points_) {
    // The offset is added in local units, before the transform applies.
    const Vector3 w = transform().TransformPoint(Vector3(p + offset()));
    world_.push_back({w.x, w.y});
  }
  if (world_.size() < 3) {
    // Empty bounds: the grid holds it in no cell, so no query finds it.
    bounds_ = {{1, 1}, {0, 0}};
    return;
  }
  bounds_ = {world_.front(), world_.front()};
  for (Vector2 p : world_) {
    bounds_.min = {std::min(bounds_.min.x, p.x), std::min(bounds_.min.y, p.y)};
    bounds_.max = {std::max(bounds_.max.x, p.x), std::max(bounds_.max.y, p.y)};
  }
}

// Counts the edges crossed by a ray toward +x; an odd count means inside. Testing y with > on both
// ends counts a shared corner once and skips level edges, which would divide by zero.
bool PolygonCollider2D::Contains(Vector2 p) const {
  bool inside = false;
  for (std::size_t i = 0, j = world_.size() - 1; i < world_.size(); j = i++) {
    const Vector2 a = world_[i];
    const Vector2 b = world_[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

Vector2 PolygonCollider2D::ClosestPointOnShape(Vector2 position) const {
  if (world_.empty()) return position;
  if (world_.size() >= 3 && Contains(position)) return position;
  Vector2 best = world_.front();
  float bestSq = std::numeric_limits<float>::max();
  // j trails i by one and starts at the last point, so the closing edge is included.
  for (std::size_t i = 0, j = world_.size() - 1; i < world_.size(); j = i++) {
    const Vector2 c = ClosestOnSegment(position, world_[j], world_[i]);
    const float d = (c - position).sqrMagnitude();
    if (d < bestSq) {
      bestSq = d;
      best = c;
    }
  }
  return best;
}

}  // namespace engine
