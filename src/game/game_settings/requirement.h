#pragma once

#include <cstdint>

namespace Vellgard {

// What unlocking an item asks for: a price in coins or gems (runes), or a number of kills.
enum class REQUIREMENT : std::int32_t {
  Coins = 0,
  Gems = 1,
  Kills = 2,
};

}  // namespace Vellgard
