#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// What unlocking an item asks for: a price in coins or gems (runes), or a number of kills.
enum class REQUIREMENT : std::int32_t {
  Coins = 0,
  Gems = 1,
  Kills = 2,
};

template <>
struct EnumNameTable<REQUIREMENT> {
  static constexpr std::string_view kTypeName = "REQUIREMENT";
  static constexpr std::array<std::pair<std::string_view, REQUIREMENT>, 3> kNames = {{
      {"Coins", REQUIREMENT::Coins},
      {"Gems", REQUIREMENT::Gems},
      {"Kills", REQUIREMENT::Kills},
  }};
};

}  // namespace Vellgard
