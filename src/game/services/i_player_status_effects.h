#pragma once

#include <cstdint>

#include "game/game_settings/content_enums.h"

namespace Vellgard {

// The status-effect icons above one player (the PlayerStatusEffects component of a later
// part), as the status-effect manager drives them.
class IPlayerStatusEffects {
 public:
  virtual ~IPlayerStatusEffects() = default;
  virtual void EnableVisualEffect(STATUS_EFFECT_ID effect, std::int32_t startFrame, std::int32_t endFrame,
                                  std::int32_t instanceId, bool isController) = 0;
  virtual void DisableVisualEffect(std::int32_t instanceId, bool isController) = 0;
};

}  // namespace Vellgard
