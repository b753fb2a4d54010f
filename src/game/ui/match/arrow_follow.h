#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/vector3.h"
#include "game/player/player_controller.h"

namespace Vellgard {

// An arrow at the edge of the watched rectangle that points toward another player who is
// outside it.
class ArrowFollow : public engine::Behaviour {
 public:
  // No target (or one that is gone) hides the arrow. mapSize is half the map's side: a target beyond it in x
  // is parked outside the map and left alone.
  void SetTarget(engine::Ref<PlayerController> target, float mapSize);
  // Moves the arrow onto the rectangle's edge when the target is outside it. True when the
  // target is inside (a line of the rectangle counts as inside); false when the arrow shows,
  // has no target, or its target is parked.
  bool Refresh(const engine::Vector3& playerPos, const engine::Vector3& leftDown,
               const engine::Vector3& rightUp);
  // Turns the arrow along the line between the target and the player.
  void RefreshRotation(const engine::Vector3& playerPos);
  void Hide();

  bool HasTarget() const { return target != nullptr; }

 private:
  engine::Ref<PlayerController> target;
  engine::Vector3 targetPos;
  engine::Vector3 arrowPos;
  bool showArrow = false;
  float mapSize = 100;
};

}  // namespace Vellgard
