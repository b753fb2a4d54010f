/*
 * Numbers the kinds of item and supplies the EnumNameTable specialisation that pairs each value
 * with its spelling.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

enum class ITEM_TYPE : std::int32_t {
  Unset = 0,
  BEARD = 1,
  HAIR = 2,
  HELMET = 3,
  SHOULDERS = 4,
  TORSO = 5,
  AMULET = 6,
  MAIN_WEAPON = 7,
  OFF_HAND_WEAPON = 8,
  // Leaves 9 to 29 unassigned, so these values cannot serve as dense array indexes.
  COLLECTABLE = 30,
};

template <>
struct EnumNameTable<ITEM_TYPE> {
  static constexpr std::string_view kTypeName = "ITEM_TYPE";
  // The size must follow the list: a larger one would pad the array with empty names paired with
  // Unset.
  static constexpr std::array<std::pair<std::string_view, ITEM_TYPE>, 10> kNames = {{
      {"Unset", ITEM_TYPE::Unset},
      {"BEARD", ITEM_TYPE::BEARD},
      {"HAIR", ITEM_TYPE::HAIR},
      {"HELMET", ITEM_TYPE::HELMET},
      {"SHOULDERS", ITEM_TYPE::SHOULDERS},
      {"TORSO", ITEM_TYPE::TORSO},
      {"AMULET", ITEM_TYPE::AMULET},
      {"MAIN_WEAPON", ITEM_TYPE::MAIN_WEAPON},
      {"OFF_HAND_WEAPON", ITEM_TYPE::OFF_HAND_WEAPON},
      {"COLLECTABLE", ITEM_TYPE::COLLECTABLE},
  }};
};

}  // namespace Vellgard
