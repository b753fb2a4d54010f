#pragma once

#include <cstdint>
#include <optional>

namespace Vellgard {

// One slot of the daily reward wheel.
struct DailyReward {
  std::int32_t ID = 0;
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;
  std::int32_t TreasureID = 0;
  std::int32_t CommonItems = 0;
  std::int32_t RareItems = 0;
  std::int32_t LegendaryItems = 0;
  std::int32_t Weight = 0;
};

// The eight fixed rewards of the wheel.
class DailyRewardRegistry {
 public:
  // Nothing for an id outside 1 to 8.
  static std::optional<DailyReward> GetReward(std::int32_t id);
};

}  // namespace Vellgard
