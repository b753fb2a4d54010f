#pragma once

#include <cstdint>

#include "engine/behaviour.h"

namespace Vellgard {

enum class BEEP_SOUND : std::int32_t { Coin = 0, Upgrade = 1, Gem = 2 };

// Lets an animation event play the coin, gem or upgrade beep.
class AnimationBeep final : public engine::Behaviour {
 public:
  BEEP_SOUND sound = BEEP_SOUND::Coin;

  void performBeep();
};

}  // namespace Vellgard
