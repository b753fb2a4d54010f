/*
 * Sails the ship along cubic curves and moves its oars. A state change picks a route, StartRoute
 * copies that route's control points and resets the progress, and Update advances it every frame
 * through Sail, which also turns the hull and rows. At the end of a route the copied points are
 * dropped, so the ship rests until StartRoute runs again.
 */
#include "game/maps/naglfar_ship.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/quaternion.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace Vellgard {
namespace {

// The normalised linear blend of two rotations.
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
  t = std::clamp(t, 0.0F, 1.0F);
  // A quaternion and its negation are the same rotation, so b is flipped on a negative dot product
  // to blend along the shorter arc.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0F) b = {-b.x, -b.y, -b.z, -b.w};
  engine::Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                       a.w + (b.w - a.w) * t};
  const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // The blend shortens the quaternion, so it is scaled back to unit length; a length of zero
  // returns b instead of dividing by it.
  return n > 0.0F ? engine::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
}

float MoveTowards(float from, float to, float fraction) { return from + (to - from) * fraction; }

}  // namespace

void NaglfarShip::Start() {
  // Rebuilt from scratch, so a repeated call does not double the list. An empty Ref still gets an
  // entry, which AnimateOars skips.
  oars_.clear();
  for (const auto& t : oarsT) {
    Oar oar;
    oar.Transform = t;
    if (t) oar.Renderer = t->GetComponent<engine::SpriteRenderer>();
    oars_.push_back(oar);
  }
  ChangeShipState(SHIP_STATE::Hidden);
}

void NaglfarShip::ChangeShipState(SHIP_STATE state) {
  currentState_ = state;
  switch (state) {
    case SHIP_STATE::Hidden:
      if (shipGO) shipGO->SetActive(false);
      break;
    case SHIP_STATE::Approaching:
      StartRoute(0);
      if (shipGO) shipGO->SetActive(true);
      break;
    case SHIP_STATE::Leaving:
      StartRoute(1);
      break;
  }
}

void NaglfarShip::StartRoute(int index) {
  tParam_ = 0.0F;
  // Zero makes the next Sail step choose a point to steer for at once.
  nextRoutePoint_ = 0.0F;
  if (index == 0) angle_ = 0.0F;
  // An index outside the list leaves no active route and no control points, which makes Sail
  // return early.
  activeRoute_ = index >= 0 && static_cast<std::size_t>(index) < routes.size()
                     ? routes[static_cast<std::size_t>(index)]
                     : engine::Ref<Route>();
  controlPointPositions_.clear();
  if (!activeRoute_) return;
  for (const auto& point : activeRoute_->Points()) {
    // Positions are copied here, so moving the route's transforms later does not bend a voyage
    // under way. A missing point becomes a default vector, which keeps the count at four.
    const engine::Vector3 p = point ? point->position() : engine::Vector3{};
    controlPointPositions_.push_back({p.x, p.y});
  }
}

engine::Vector2 NaglfarShip::CalculatePosition(float t) const {
  return CalculatePosition(controlPointPositions_, t);
}

engine::Vector2 NaglfarShip::CalculatePosition(const std::vector<engine::Vector2>& p, float t) {
  // The curve needs four points; the weights below add up to 1, and at t = 0.5 they are 0.125,
  // 0.375, 0.375 and 0.125.
  if (p.size() < 4) return {};
  const float u = 1.0F - t;
  const float a = u * u * u;
  const float b = 3.0F * u * u * t;
  const float c = 3.0F * u * t * t;
  const float d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
          a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

void NaglfarShip::Update() {
  // Each flag acts once, because it is cleared before its action runs.
  if (startTest) {
    startTest = false;
    ChangeShipState(SHIP_STATE::Approaching);
  }
  if (continueTest) {
    continueTest = false;
    currentState_ = SHIP_STATE::Leaving;
    StartRoute(1);
  }
  Sail(engine::Time::deltaTime());
}

void NaglfarShip::Sail(float frameTime) {
  if (!activeRoute_ || controlPointPositions_.empty()) return;
  if (tParam_ < 1.0F) {
    tParam_ += frameTime * movementSpeed;
    if (nextRoutePoint_ < 1.0F && tParam_ >= nextRoutePoint_) {
      previousRoutePointPosition_ = nextRoutePointPosition_;
      // The point to steer for is renewed in steps: chosen at t = 0.30 it lies at 0.35 and stays
      // until tParam_ gets there, then moves to about 0.40. Once this threshold is 1 or more, the
      // last point is kept.
      nextRoutePoint_ = tParam_ + ROUTE_POINT_DISTANCE;
      const engine::Vector2 ahead = CalculatePosition(tParam_ + ROUTE_POINT_DISTANCE);
      nextRoutePointPosition_ = {ahead.x, ahead.y, 0.0F};
    }
    const engine::Vector2 at = CalculatePosition(tParam_);
    pos_ = {at.x, at.y, 0.0F};
    transform().SetPosition(pos_);
    // The heading in degrees from the positive x axis. The hull eases towards it: a frame of 0.02
    // seconds at speed 3 blends by 0.06.
    angle_ = std::atan2(nextRoutePointPosition_.y - pos_.y, nextRoutePointPosition_.x - pos_.x) * 180.0F /
             std::numbers::pi_v<float>;
    transform().SetRotation(Nlerp(transform().rotation(), engine::Quaternion::Euler(0.0F, 0.0F, angle_),
                                  frameTime * rotationSpeed));
    AnimateOars(frameTime);
    return;
  }
  // Reached on the call after tParam_ has got to 1, so the last step is still applied before a
  // leaving ship is hidden.
  if (currentState_ == SHIP_STATE::Leaving) ChangeShipState(SHIP_STATE::Hidden);
  activeRoute_ = nullptr;
  controlPointPositions_.clear();
}

void NaglfarShip::AnimateOars(float frameTime) {
  // An oar drags from 80 to 120 degrees in 4 seconds and returns in 2, each oar keeping its own
  // phase.
  for (Oar& oar : oars_) {
    if (!oar.Transform) continue;
    engine::Transform& t = *oar.Transform;
    engine::Vector3 angles = t.localEulerAngles();
    float angle = angles.z;
    if (oar.Returning) {
      angle -= OAR_RETURN_SPEED * frameTime;
      if (angle < OAR_ANGLE_MIN) {
        angle = OAR_ANGLE_MIN;
        oar.Returning = false;
      }
    } else {
      angle += OAR_DRAG_SPEED * frameTime;
      engine::Vector3 scale = t.localScale();
      if (angle > OAR_ANGLE_MAX) {
        angle = OAR_ANGLE_MAX;
        oar.Returning = true;
        // The easing below only nears full size and opacity, so the end of the drag sets both
        // exactly.
        t.SetLocalScale({1.0F, 1.0F, scale.z});
        if (oar.Renderer) {
          engine::Color color = oar.Renderer->color();
          color.a = 1.0F;
          oar.Renderer->SetColor(color);
        }
      } else {
        // Past the middle angle the oar grows and becomes opaque; before it, it shrinks towards
        // 0.8 and fades.
        const bool deep = angle > OAR_ANGLE_MID;
        const float scaleStep = std::clamp(OAR_SCALE_SPEED * frameTime, 0.0F, 1.0F);
        const float target = deep ? 1.0F : 0.8F;
        t.SetLocalScale(
            {MoveTowards(scale.x, target, scaleStep), MoveTowards(scale.y, target, scaleStep), scale.z});
        if (oar.Renderer) {
          engine::Color color = oar.Renderer->color();
          color.a = MoveTowards(color.a, deep ? 1.0F : 0.0F, std::clamp(frameTime, 0.0F, 1.0F));
          oar.Renderer->SetColor(color);
        }
      }
    }
    angles.z = angle;
    t.SetLocalEulerAngles(angles);
  }
}

}  // namespace Vellgard
