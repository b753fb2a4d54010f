/*
 * Identifies the weapon swings that AudioManager::PlayWhoosh turns into clips, and gives each
 * value a text name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// The weapon swing sounds.
enum class SOUND_ID : std::int32_t { Sword = 0, Shield = 1, Bow = 2, Axe = 3, Dagger = 4 };

template <>
struct EnumNameTable<SOUND_ID> {
  static constexpr std::string_view kTypeName = "SOUND_ID";
  // A new enumerator needs a row and a larger count; spare slots would pair an empty name with
  // Sword.
  static constexpr std::array<std::pair<std::string_view, SOUND_ID>, 5> kNames = {{
      {"Sword", SOUND_ID::Sword},
      {"Shield", SOUND_ID::Shield},
      {"Bow", SOUND_ID::Bow},
      {"Axe", SOUND_ID::Axe},
      {"Dagger", SOUND_ID::Dagger},
  }};
};

}  // namespace Vellgard
