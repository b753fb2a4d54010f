#pragma once

#include <cstdint>

#include "game/game_settings/content_enums.h"

namespace Vellgard {

class PlayerController;
struct BlueprintWithInputAction;

// A player's equipped items (a component of the player object), as the controller uses them.
class IPlayerActiveInventory {
 public:
  virtual ~IPlayerActiveInventory() = default;
  virtual void Set(PlayerController& controller) = 0;
  // The blueprint bound to the button, or null (logged) when none is.
  virtual const BlueprintWithInputAction* GetCurrentBlueprint(INPUT_ACTION inputAction, std::int32_t cmdFrame) = 0;
  // Percent added to the base speed.
  virtual std::int32_t SpeedBonus() const = 0;
};

}  // namespace Vellgard
