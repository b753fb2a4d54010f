/*
 * Defines the tutorial's stages, the buttons its hints can point at and the stage names used for
 * logging. A stage's number is both its stored form and its place in the sequence.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// Finishing a stage adds 1 to its number, so the values must stay consecutive and in playing
// order: Shop (4) leads to Name (5). Renumbering would change what an already stored stage means.
enum class TUTORIAL_STAGE : std::int32_t {
  HowToPlay = 0,
  Fight = 1,
  DailyReward = 2,
  Equipment = 3,
  Shop = 4,
  Name = 5,
  Fight2 = 6,
  Challenges = 7,
  Done = 8,
};

// The menu buttons a hint can point at.
enum class TUT_EL : std::int32_t { Equipment = 0, Fight = 1, Challenges = 2, Store = 3, Name = 4, Daily = 5 };

template <>
struct EnumNameTable<TUTORIAL_STAGE> {
  static constexpr std::string_view kTypeName = "TUTORIAL_STAGE";
  // The size must follow the enum: too many rows don't compile, while too few leave an empty name
  // paired with HowToPlay.
  static constexpr std::array<std::pair<std::string_view, TUTORIAL_STAGE>, 9> kNames = {{
      {"HowToPlay", TUTORIAL_STAGE::HowToPlay},
      {"Fight", TUTORIAL_STAGE::Fight},
      {"DailyReward", TUTORIAL_STAGE::DailyReward},
      {"Equipment", TUTORIAL_STAGE::Equipment},
      {"Shop", TUTORIAL_STAGE::Shop},
      {"Name", TUTORIAL_STAGE::Name},
      {"Fight2", TUTORIAL_STAGE::Fight2},
      {"Challenges", TUTORIAL_STAGE::Challenges},
      {"Done", TUTORIAL_STAGE::Done},
  }};
};

}  // namespace Vellgard
