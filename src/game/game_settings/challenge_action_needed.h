/*
 * Defines the conditions a challenge can set and the equipment changes that meet them, with a
 * compile-time table pairing each condition with its text name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"
#include "game/game_settings/item_type.h"

namespace Vellgard {

// A new condition also needs a row in the name table below; the compiler does not report a missing
// one.
enum class CHALLENGE_CONDITION : std::int32_t {
  None = 0,
  Naked = 1,
  Stone = 2,
  BrokenSword = 3,
  BrokenShield = 4,
  Stick = 5,
  NoobSword = 6,
  Axe = 7,
};

// Unset is -1 because 0 is already MustEquip, so a zeroed value would read as a real demand.
enum class CHALLENGE_ACTION : std::int32_t { Unset = -1, MustEquip = 0, MustUnequip = 1 };

// One equipment change a challenge still needs.
struct ChallengeActionNeeded {
  CHALLENGE_ACTION Action = CHALLENGE_ACTION::Unset;
  ITEM_TYPE ItemCategory = ITEM_TYPE::Unset;
  std::int32_t ItemID = 0;
  std::optional<std::string> Custom;

  // Compares all four fields, so two entries that differ only in Custom are unequal.
  bool operator==(const ChallengeActionNeeded&) const = default;
};

template <>
struct EnumNameTable<CHALLENGE_CONDITION> {
  static constexpr std::string_view kTypeName = "CHALLENGE_CONDITION";
  static constexpr std::array<std::pair<std::string_view, CHALLENGE_CONDITION>, 8> kNames = {{
      {"None", CHALLENGE_CONDITION::None},
      {"Naked", CHALLENGE_CONDITION::Naked},
      {"Stone", CHALLENGE_CONDITION::Stone},
      {"BrokenSword", CHALLENGE_CONDITION::BrokenSword},
      {"BrokenShield", CHALLENGE_CONDITION::BrokenShield},
      {"Stick", CHALLENGE_CONDITION::Stick},
      {"NoobSword", CHALLENGE_CONDITION::NoobSword},
      {"Axe", CHALLENGE_CONDITION::Axe},
  }};
};

}  // namespace Vellgard
