#pragma once

#include "engine/game_object.h"
#include "engine/transform.h"

namespace Vellgard {

// The player object template: the simulated hierarchy (first child) and the render hierarchy
// (second child) whose first child is the render rig of the same shape, with the ten sprite
// layers; its child "Overhead" follows the render rig and holds the name label, the bars and
// the status-icon slots.
class PlayerRenderTemplate {
 public:
  static constexpr int kStatusIconSlots = 4;

  static engine::GameObject& Build(engine::Transform* parent, int physicsLayer);
  // The simulated rig alone, under `simulation`, with its animator: the bones a player's
  // step animates, for a body that is not drawn (the game server's).
  static engine::Transform& BuildSimulatedRig(engine::Transform& simulation);
  // The weapon holders of a rig, which the equipment turns.
  static constexpr const char* kMainWeaponPath = "Torso/MainHand/MainWeapon";
  static constexpr const char* kOffWeaponPath = "Torso/OffHand/OffWeapon";
  // The body circle of a rig.
  static constexpr const char* kColliderPath = "Collider";
};

}  // namespace Vellgard
