#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

enum class JormungandrStage : std::int32_t {
  Waiting = 0,
  IslandSinking = 1,
  Attacking = 2,
  Ending = 3,
  GameOver = 4
};
enum class NaglfarStage : std::int32_t { Waiting = 0, Attacking = 1, Ending = 2, GameOver = 3 };
// What the ship shows.
enum class SHIP_STATE : std::int32_t { Hidden = 0, Approaching = 1, Leaving = 2 };

template <>
struct EnumNameTable<JormungandrStage> {
  static constexpr std::string_view kTypeName = "JormungandrStage";
  static constexpr std::array<std::pair<std::string_view, JormungandrStage>, 5> kNames = {{
      {"Waiting", JormungandrStage::Waiting},
      {"IslandSinking", JormungandrStage::IslandSinking},
      {"Attacking", JormungandrStage::Attacking},
      {"Ending", JormungandrStage::Ending},
      {"GameOver", JormungandrStage::GameOver},
  }};
};

template <>
struct EnumNameTable<NaglfarStage> {
  static constexpr std::string_view kTypeName = "NaglfarStage";
  static constexpr std::array<std::pair<std::string_view, NaglfarStage>, 4> kNames = {{
      {"Waiting", NaglfarStage::Waiting},
      {"Attacking", NaglfarStage::Attacking},
      {"Ending", NaglfarStage::Ending},
      {"GameOver", NaglfarStage::GameOver},
  }};
};

}  // namespace Vellgard
