/*
 * Numbers the map scenes and lists their names in a compile-time table for the enum tools.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

enum class SCENE_IDS : std::int32_t { Unset = -1, Valhalla = 1, Jormungandr = 2, Naglfar = 3 };

template <>
struct EnumNameTable<SCENE_IDS> {
  static constexpr std::string_view kTypeName = "SCENE_IDS";
  // The array size is written out, so a new scene needs both its pair and a higher count.
  static constexpr std::array<std::pair<std::string_view, SCENE_IDS>, 4> kNames = {{
      {"Unset", SCENE_IDS::Unset},
      {"Valhalla", SCENE_IDS::Valhalla},
      {"Jormungandr", SCENE_IDS::Jormungandr},
      {"Naglfar", SCENE_IDS::Naglfar},
  }};
};

}  // namespace Vellgard
