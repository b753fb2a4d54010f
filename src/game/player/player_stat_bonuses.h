#pragma once

#include <cstdint>
#include <vector>

#include "game/game_settings/item_enums.h"

namespace Vellgard {

// What a player's equipped items add up to at their upgrade levels.
struct PlayerStatBonuses {
  std::int32_t HP = 0;
  std::int32_t Speed = 0;
  std::int32_t DMG = 0;
  std::vector<SPECIAL_ITEM_ABILITY> SpecialAbilities;
};

}  // namespace Vellgard
