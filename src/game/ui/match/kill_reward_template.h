#pragma once

#include "engine/game_object.h"
#include "game/ui/match/kill_reward_ui.h"
#include "ui/widget_builder.h"

namespace Vellgard {

// The bar toward the next kill reward with the reward's icon at its right end, as the death
// screen and the character hub show it.
class KillRewardTemplate {
 public:
  static KillRewardUI& Build(engine::GameObject& parent, const ui::Placement& at);
};

}  // namespace Vellgard
