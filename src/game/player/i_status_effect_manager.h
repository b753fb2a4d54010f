#pragma once

#include <cstdint>

#include "game/game_settings/content_enums.h"

namespace Vellgard {

class PlayerController;
class StatusEffectGameAction;

// A player's active status effects (a component of the player object), as the controller and
// the status-effect actions use them.
class IStatusEffectManager {
 public:
  virtual ~IStatusEffectManager() = default;
  virtual void SetController(PlayerController* controller) = 0;
  virtual bool IsStatusEffectActive(STATUS_EFFECT_ID effect) const = 0;
  virtual void EnableStatusEffect(std::int32_t effectId, StatusEffectGameAction& action) = 0;
  virtual void DisableStatusEffect(std::int32_t effectId, StatusEffectGameAction& action) = 0;
};

}  // namespace Vellgard
