/*
 * Holds what collider shapes share: registration with the physics queries, tracking of the
 * transform, and overlap tests. Enabling records the pose, builds the shape, then registers; later
 * shape changes repeat the first two steps and report the move. Overlaps uses the nearest-point
 * test when either shape is a circle and compares outlines otherwise.
 */
#include "engine/collider_2d.h"

#include <algorithm>

#include "engine/physics_2d.h"

namespace engine {

// Copies the settings only: index_ stays -1, so a copy of a registered collider starts
// unregistered.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
  if (index_ >= 0) Physics2D::Unregister(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

bool Collider2D::OverlapsCircle(Vector2 centre, float radius) const {
  // Comparing squares avoids a square root; a centre inside the shape has distance 0 and passes.
  return (ClosestPointOnShape(centre) - centre).sqrMagnitude() <= radius * radius;
}

const std::vector<Vector2>& Collider2D::Outline() const {
  static const std::vector<Vector2> none;
  return none;
}

namespace {

// Whether segments ab and cd cross or touch.
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // Positive when q lies left of the line from o to p, negative when right, 0 when on it.
  auto cross = [](Vector2 o, Vector2 p, Vector2 q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  auto within = [](Vector2 p, Vector2 q, Vector2 r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  const float d1 = cross(c, d, a);
  const float d2 = cross(c, d, b);
  const float d3 = cross(a, b, c);
  const float d4 = cross(a, b, d);
  // A proper crossing needs the ends of each segment strictly on opposite sides of the other; the
  // return below handles ends that lie on the other segment.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
         (d4 == 0 && within(a, b, d));
}

}  // namespace

bool Collider2D::Overlaps(const Collider2D& other) const {
  Vector2 centre;
  float radius = 0;
  if (AsCircle(centre, radius)) return other.OverlapsCircle(centre, radius);
  if (other.AsCircle(centre, radius)) return OverlapsCircle(centre, radius);
  const std::vector<Vector2>& a = Outline();
  const std::vector<Vector2>& b = other.Outline();
  if (a.empty() || b.empty()) return false;
  // One inside the other, or their edges meet.
  if (ClosestPointOnShape(b.front()) == b.front() || other.ClosestPointOnShape(a.front()) == a.front())
    return true;
  // j trails i and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
    for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
      if (SegmentsMeet(a[j], a[i], b[l], b[k])) return true;
    }
  }
  return false;
}

void Collider2D::OnEnable() {
  // Called for its side effect: it records the pose, so the next check does not report a move
  // already read.
  TransformMoved();
  UpdateShape();
  Physics2D::Register(*this);
}

void Collider2D::OnDisable() { Physics2D::Unregister(*this); }

void Collider2D::ShapeChanged() {
  // An unregistered collider reads its shape in OnEnable, so there is nothing to update yet.
  if (index_ < 0) return;
  TransformMoved();
  UpdateShape();
  Physics2D::Moved(*this);
}

bool Collider2D::TransformMoved() {
  const Transform& t = transform();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  const Vector3 scale = t.lossyScale();
  const bool moved =
      !(position == syncedPosition_) || !(rotation == syncedRotation_) || !(scale == syncedScale_);
  syncedPosition_ = position;
  syncedRotation_ = rotation;
  syncedScale_ = scale;
  return moved;
}

}  // namespace engine
