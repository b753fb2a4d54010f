#pragma once

#include <cstdint>
#include <optional>

#include "game/game_settings/challenge_enums.h"

namespace Vellgard {

// A coin package that gems buy.
struct GoldPackage {
  GOLD_PACKAGE_ID ID = GOLD_PACKAGE_ID::Unset;
  std::int32_t Coins = 0;
  // In gems.
  std::int32_t Price = 0;
};

// The three fixed coin packages.
class GoldRegistry {
 public:
  static std::optional<GoldPackage> GetPackage(GOLD_PACKAGE_ID id);
};

}  // namespace Vellgard
