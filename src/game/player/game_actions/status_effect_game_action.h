#pragma once

#include "game/player/game_actions/active_game_action.h"

namespace Vellgard {

// Turns a status effect on for its span, or for good with the ENABLE subtype.
class StatusEffectGameAction final : public ActiveGameAction {
 public:
  using ActiveGameAction::ActiveGameAction;

  // Given by the status-effect manager.
  std::int32_t StatusEffectInstanceID = 0;

  void OnStarted() override;
  void OnProcess(std::int32_t) override {}
  void OnFinished() override;
};

}  // namespace Vellgard
