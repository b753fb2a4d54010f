#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"
#include "engine/event.h"

namespace Vellgard {

enum class JormungandrStage : std::int32_t { Waiting = 0, IslandSinking = 1, Attacking = 2, Ending = 3, GameOver = 4 };
enum class NaglfarStage : std::int32_t { Waiting = 0, Attacking = 1, Ending = 2, GameOver = 3 };

// The serpent's and the ship's static stage events: the world raises them, every player's
// controller listens (attacks are forbidden in some stages).
struct MatchStageEvents {
  static inline engine::Event<JormungandrStage> OnJormungandrStageChanged;
  static inline engine::Event<NaglfarStage> OnNaglfarStageChanged;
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
