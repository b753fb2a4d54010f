#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vellgard {

// A total-kill milestone and the chest it earns.
struct KillReward {
  std::int32_t KillsRequired = 0;
  std::int32_t TreasureID = 0;
};

// The total-kill milestones at which the player earns a treasure chest.
class KillRewardRegistry {
 public:
  static constexpr std::array<std::int32_t, 21> REQUIRED_KILLS = {
      3,    7,    12,   20,   40,    80,    130,   220,   350,   500,   1000,
      1600, 2600, 4200, 6800, 10900, 17700, 28600, 46400, 75000, 125000};
  static constexpr std::int32_t NORMAL_CHEST_ID = 1;
  static constexpr std::int32_t BETTER_CHEST_ID = 2;

  // The first milestone above kills, with the normal chest; none from the last milestone on.
  static std::optional<KillReward> GetNextKillReward(std::int32_t kills);
  // The chests earned when the total grows from killsBefore by newKills: the better chest
  // for milestones above 500.
  static std::vector<std::int32_t> GetNewRewards(std::int32_t killsBefore, std::int32_t newKills);
};

}  // namespace Vellgard
