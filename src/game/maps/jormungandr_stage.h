/*
 * Gives each serpent stage a text name at compile time by specialising EnumNameTable.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"
#include "game/services/match_stage_events.h"

namespace Vellgard {

// What the ship shows.
enum class SHIP_STATE : std::int32_t { Hidden = 0, Approaching = 1, Leaving = 2 };

template <>
struct EnumNameTable<JormungandrStage> {
  static constexpr std::string_view kTypeName = "JormungandrStage";
  // The size is written out, so a new stage needs a new row and a larger count. A count without
  // its row would add an entry with an empty name and value zero.
  static constexpr std::array<std::pair<std::string_view, JormungandrStage>, 5> kNames = {{
      {"Waiting", JormungandrStage::Waiting},
      {"IslandSinking", JormungandrStage::IslandSinking},
      {"Attacking", JormungandrStage::Attacking},
      {"Ending", JormungandrStage::Ending},
      {"GameOver", JormungandrStage::GameOver},
  }};
};

}  // namespace Vellgard
