#pragma once

#include "engine/animation_event.h"
#include "engine/behaviour.h"

namespace Vellgard {

// Beside the player's animator: the death animation's last event ("OnPlayerDied") runs the
// controller's death hook and leaves a corpse with the player's look where it fell.
class CorpseOnDeath final : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;
  void OnPlayerDied();
};

}  // namespace Vellgard
