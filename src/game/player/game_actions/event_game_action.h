#pragma once

#include "game/player/game_actions/active_game_action.h"

namespace Vellgard {

// A blueprint event; only the game server acts on it.
class EventGameAction final : public ActiveGameAction {
 public:
  using ActiveGameAction::ActiveGameAction;

  void OnStarted() override {}
  void OnProcess(std::int32_t) override {}
  void OnFinished() override {}
};

}  // namespace Vellgard
