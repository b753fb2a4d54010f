/*
 * Holds the settings of the ship, which are filled in from outside, next to the private progress
 * of a voyage, which StartRoute resets and Sail advances. ChangeShipState carries out what a state
 * entails, while SetCurrentState merely stores it.
 */
#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector2.h"
#include "engine/vector3.h"
#include "game/maps/jormungandr_stage.h"
#include "game/maps/oar.h"
#include "game/maps/route.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The ship's visual: sails route 0 in and route 1 out along cubic curves, rowing.
class NaglfarShip final : public Singleton<NaglfarShip> {
 public:
  // Local z angles in degrees. They must stay in rising order, since the stroke turns round at the
  // outer two and changes its look at the middle one.
  static constexpr float OAR_ANGLE_MIN = 80.0F;
  static constexpr float OAR_ANGLE_MID = 100.0F;
  static constexpr float OAR_ANGLE_MAX = 120.0F;
  // Both stroke speeds are in degrees per second.
  static constexpr float OAR_DRAG_SPEED = 10.0F;
  static constexpr float OAR_RETURN_SPEED = 20.0F;
  static constexpr float OAR_SCALE_SPEED = 0.5F;
  // Measured in the curve parameter, not in world units.
  static constexpr float ROUTE_POINT_DISTANCE = 0.05F;

  std::vector<engine::Ref<Route>> routes;
  bool startTest = false;
  bool continueTest = false;
  engine::Ref<engine::GameObject> shipGO;
  // Read by Start to build the oars; changes after that have no effect until Start runs again.
  std::vector<engine::Ref<engine::Transform>> oarsT;
  // Curve parameter per second, so 0.1 makes a route last about 10 seconds whatever its length.
  float movementSpeed = 0.1F;
  float rotationSpeed = 3.0F;

  SHIP_STATE CurrentState() const { return currentState_; }
  void SetCurrentState(SHIP_STATE state) { currentState_ = state; }
  float TParam() const { return tParam_; }
  bool HasActiveRoute() const { return !controlPointPositions_.empty(); }
  const std::vector<Oar>& Oars() const { return oars_; }

  void ChangeShipState(SHIP_STATE state);
  void StartRoute(int index);
  // The point of the active route's cubic curve at t.
  engine::Vector2 CalculatePosition(float t) const;
  static engine::Vector2 CalculatePosition(const std::vector<engine::Vector2>& p, float t);
  // One rendered frame of sailing and rowing.
  void Sail(float frameTime);
  void AnimateOars(float frameTime);

 protected:
  void Start() override;
  void Update() override;

 private:
  SHIP_STATE currentState_ = SHIP_STATE::Hidden;
  engine::Ref<Route> activeRoute_;
  std::vector<engine::Vector2> controlPointPositions_;
  engine::Vector3 pos_;
  float tParam_ = 0.0F;
  // The value of tParam_ at which the next point to steer for is taken.
  float nextRoutePoint_ = 0.0F;
  engine::Vector3 previousRoutePointPosition_;
  engine::Vector3 nextRoutePointPosition_;
  float angle_ = 0.0F;
  std::vector<Oar> oars_;
};

}  // namespace Vellgard
