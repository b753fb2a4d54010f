#pragma once

#include <memory>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/wheel/daily_reward_button.h"
#include "game/ui/wheel/daily_rewards.h"

namespace Vellgard {

// The daily reward wheel and the character screen's daily reward button, built in code.
// The slots show the fixed rewards of the daily reward registry.
struct WheelTemplates {
  static constexpr float kWheelSize = 600;

  static engine::Ref<DailyRewards> BuildWheel(engine::GameObject& canvas,
                                              std::shared_ptr<IRootConnection> connection);
  // The button at a place of its parent, working the wheel.
  static engine::Ref<DailyRewardButton> BuildButton(engine::GameObject& parent, DailyRewards& wheel);
};

}  // namespace Vellgard
