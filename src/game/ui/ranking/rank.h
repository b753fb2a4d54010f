#pragma once

#include <cstdint>

namespace Vellgard {

// The titles players earn by their total kills.
enum class RANK : std::int32_t {
  Shieldbearer = 0,
  Veteran_Raider = 1,
  Berserk = 2,
  Valkyries_Champion = 3,
  Vellgards_Herald = 4,
  Odins_Avatar = 5,
};

}  // namespace Vellgard
