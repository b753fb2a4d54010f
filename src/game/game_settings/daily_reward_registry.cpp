/*
 * Answers look-ups by id from a fixed compile-time table, returning a copy, or nothing when no row
 * carries that id.
 */
#include "game/game_settings/daily_reward_registry.h"

#include <array>

namespace Vellgard {
namespace {

// Each row names just what it grants; fields left out keep their default of 0.
constexpr std::array<DailyReward, 8> kRewards = {{
    {.ID = 1, .Coins = 100, .Weight = 1},
    {.ID = 2, .LegendaryItems = 5, .Weight = 1},
    {.ID = 3, .Gems = 5, .Weight = 1},
    {.ID = 4, .CommonItems = 20, .Weight = 1},
    {.ID = 5, .Coins = 200, .Weight = 1},
    {.ID = 6, .TreasureID = 1, .Weight = 1},
    {.ID = 7, .RareItems = 10, .Weight = 1},
    {.ID = 8, .TreasureID = 2, .Weight = 1},
}};

}  // namespace

std::optional<DailyReward> DailyRewardRegistry::GetReward(std::int32_t id) {
  for (const DailyReward& reward : kRewards) {
    if (reward.ID == id) return reward;
  }
  return std::nullopt;
}

}  // namespace Vellgard
