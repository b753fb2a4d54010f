#include "game/network/kill_reward_registry.h"

namespace Vellgard {

std::optional<KillReward> KillRewardRegistry::GetNextKillReward(std::int32_t kills) {
  for (std::int32_t milestone : REQUIRED_KILLS) {
    if (milestone > kills) return KillReward{milestone, NORMAL_CHEST_ID};
  }
  return std::nullopt;
}

std::vector<std::int32_t> KillRewardRegistry::GetNewRewards(std::int32_t killsBefore, std::int32_t newKills) {
  std::vector<std::int32_t> rewards;
  if (newKills <= 0) return rewards;
  // In 64 bits, so a total near the int32 limit cannot wrap past the milestones.
  const std::int64_t after = static_cast<std::int64_t>(killsBefore) + newKills;
  for (std::int32_t milestone : REQUIRED_KILLS) {
    if (killsBefore < milestone && milestone <= after) {
      rewards.push_back(milestone > 500 ? BETTER_CHEST_ID : NORMAL_CHEST_ID);
    }
  }
  return rewards;
}

}  // namespace Vellgard
