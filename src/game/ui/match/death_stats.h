#pragma once

#include <cstdint>

namespace Vellgard {

// The local player's final replicated stats as the death screen reads them.
struct DeathStats {
  std::int32_t Kills = 0;
  std::int32_t Coins = 0;
  // The run's final size.
  std::int32_t Size = 0;
};

}  // namespace Vellgard
