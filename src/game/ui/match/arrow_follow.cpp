/*
 * Pins an arrow to the edge of the watched rectangle by clamping the target's position to it, and
 * turns it along the line to the player. SetTarget must come first, since Refresh without a target
 * only hides the arrow.
 */
#include "game/ui/match/arrow_follow.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace Vellgard {

void ArrowFollow::SetTarget(engine::Ref<PlayerController> player, float halfMapSize) {
  target = player;
  mapSize = halfMapSize;
  gameObject().SetActive(false);
}

bool ArrowFollow::Refresh(const engine::Vector3& playerPos, const engine::Vector3& leftDown,
                          const engine::Vector3& rightUp) {
  if (target == nullptr) {
    gameObject().SetActive(false);
    return false;
  }
  targetPos = target->Position();
  if (targetPos.x > mapSize) return false;
  arrowPos = targetPos;
  showArrow = false;
  // With a rectangle from (0, 0) to (10, 6), a target at (12, 3) puts the arrow at (10, 3), and
  // one at (12, 8) puts it in the corner (10, 6).
  if (targetPos.x < leftDown.x) {
    arrowPos.x = leftDown.x;
    showArrow = true;
  }
  if (targetPos.y < leftDown.y) {
    arrowPos.y = leftDown.y;
    showArrow = true;
  }
  if (targetPos.x > rightUp.x) {
    arrowPos.x = rightUp.x;
    showArrow = true;
    if (targetPos.y > rightUp.y) arrowPos.y = rightUp.y;
  } else if (targetPos.y > rightUp.y) {
    arrowPos.y = rightUp.y;
    showArrow = true;
  }
  if (showArrow) {
    transform().SetPosition(arrowPos);
    RefreshRotation(playerPos);
  }
  gameObject().SetActive(showArrow);
  return !showArrow;
}

void ArrowFollow::RefreshRotation(const engine::Vector3& playerPos) {
  engine::Vector3 d{playerPos.x - targetPos.x, playerPos.y - targetPos.y, playerPos.z - targetPos.z};
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // When both stand on the same spot the zero vector avoids a division by zero.
  d = length > 1e-5f ? engine::Vector3{d.x / length, d.y / length, d.z / length} : engine::Vector3{};
  transform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
}

void ArrowFollow::Hide() { gameObject().SetActive(false); }

}  // namespace Vellgard
