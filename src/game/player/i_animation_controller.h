#pragma once

#include <cstdint>

namespace Vellgard {

// The player's animator wrapper, as the step and the animation actions use it.
class IAnimationController {
 public:
  virtual ~IAnimationController() = default;
  // Advances the animator by one network frame time.
  virtual void Update() = 0;
  virtual void StopAttack() = 0;
  virtual void SetMovement(bool isMoving) = 0;
  virtual void StartAnimation(std::int32_t animationID, bool mirrored) = 0;
  // Back to the first state with the parameters' defaults: a player object taken again for
  // another player does not go on with the last one's death.
  virtual void Restart() = 0;
};

}  // namespace Vellgard
