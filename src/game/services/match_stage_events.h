#pragma once

#include <cstdint>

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

}  // namespace Vellgard
