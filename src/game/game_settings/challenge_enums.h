/*
 * Defines the enums that describe challenges and coin packages, each with a compile-time table of
 * its text names. Code that is generic over an enum type can reach the right table through the
 * EnumNameTable specialisation. In all four enums 0 stands for no choice, so a zeroed value names
 * nothing real.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// The digits in a name are not its value: JORMUNGANDR_3_ROUNDS is 1 and DRINK_20_MEADS is 5.
enum class GAME_EVENT_ID : std::int32_t {
  None = 0,
  JORMUNGANDR_3_ROUNDS = 1,
  JORMUNGANDR_4_ROUNDS = 2,
  JORMUNGANDR_5_ROUNDS = 3,
  JORMUNGANDR_6_ROUNDS = 4,
  DRINK_20_MEADS = 5,
  EAT_20_STEAKS = 6,
  EAT_20_MUSHROOMS = 7,
};

// The objective decides how the number stored beside it is read, so changing one without the other
// changes the goal.
enum class CHALLENGE_OBJECTIVE : std::int32_t {
  Unset = 0,
  Kills = 1,
  KillsInOneInstance = 2,
  GameEvent = 3,
  SurviveTime = 4
};

enum class CHALLENGE_REWARD : std::int32_t {
  Unset = 0,
  Coins = 1,
  Item = 2,
  WoodenChest = 3,
  SilverChest = 4
};

// The coin packages that gems buy.
enum class GOLD_PACKAGE_ID : std::int32_t { Unset = 0, Gold1 = 1, Gold2 = 2, Gold3 = 3 };

// The row count is written out. A ninth row fails to compile until 8 is raised, while a dropped
// row leaves an empty name paired with value 0, which is None.
template <>
struct EnumNameTable<GAME_EVENT_ID> {
  static constexpr std::string_view kTypeName = "GAME_EVENT_ID";
  static constexpr std::array<std::pair<std::string_view, GAME_EVENT_ID>, 8> kNames = {{
      {"None", GAME_EVENT_ID::None},
      {"JORMUNGANDR_3_ROUNDS", GAME_EVENT_ID::JORMUNGANDR_3_ROUNDS},
      {"JORMUNGANDR_4_ROUNDS", GAME_EVENT_ID::JORMUNGANDR_4_ROUNDS},
      {"JORMUNGANDR_5_ROUNDS", GAME_EVENT_ID::JORMUNGANDR_5_ROUNDS},
      {"JORMUNGANDR_6_ROUNDS", GAME_EVENT_ID::JORMUNGANDR_6_ROUNDS},
      {"DRINK_20_MEADS", GAME_EVENT_ID::DRINK_20_MEADS},
      {"EAT_20_STEAKS", GAME_EVENT_ID::EAT_20_STEAKS},
      {"EAT_20_MUSHROOMS", GAME_EVENT_ID::EAT_20_MUSHROOMS},
  }};
};

template <>
struct EnumNameTable<CHALLENGE_OBJECTIVE> {
  static constexpr std::string_view kTypeName = "CHALLENGE_OBJECTIVE";
  static constexpr std::array<std::pair<std::string_view, CHALLENGE_OBJECTIVE>, 5> kNames = {{
      {"Unset", CHALLENGE_OBJECTIVE::Unset},
      {"Kills", CHALLENGE_OBJECTIVE::Kills},
      {"KillsInOneInstance", CHALLENGE_OBJECTIVE::KillsInOneInstance},
      {"GameEvent", CHALLENGE_OBJECTIVE::GameEvent},
      {"SurviveTime", CHALLENGE_OBJECTIVE::SurviveTime},
  }};
};

// The names are views of string literals, which live for the whole program, so no table owns or
// allocates text.
template <>
struct EnumNameTable<CHALLENGE_REWARD> {
  static constexpr std::string_view kTypeName = "CHALLENGE_REWARD";
  static constexpr std::array<std::pair<std::string_view, CHALLENGE_REWARD>, 5> kNames = {{
      {"Unset", CHALLENGE_REWARD::Unset},
      {"Coins", CHALLENGE_REWARD::Coins},
      {"Item", CHALLENGE_REWARD::Item},
      {"WoodenChest", CHALLENGE_REWARD::WoodenChest},
      {"SilverChest", CHALLENGE_REWARD::SilverChest},
  }};
};

template <>
struct EnumNameTable<GOLD_PACKAGE_ID> {
  static constexpr std::string_view kTypeName = "GOLD_PACKAGE_ID";
  static constexpr std::array<std::pair<std::string_view, GOLD_PACKAGE_ID>, 4> kNames = {{
      {"Unset", GOLD_PACKAGE_ID::Unset},
      {"Gold1", GOLD_PACKAGE_ID::Gold1},
      {"Gold2", GOLD_PACKAGE_ID::Gold2},
      {"Gold3", GOLD_PACKAGE_ID::Gold3},
  }};
};

}  // namespace Vellgard
