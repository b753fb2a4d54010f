#pragma once

#include "game/player/game_actions/active_game_action.h"

namespace Vellgard {

// Speeds the player up, or holds it still, for the frames of its span; acts again on replays.
class MovementGameAction final : public ActiveGameAction {
 public:
  MovementGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame, std::int32_t endFrame,
                     bool interruptible, bool isEndless, const GameActionWithParams& description,
                     PlayerController& controller);

  // Not finished at once: the controller's processing finishes it once its end has passed.
  void FinishPrematurely() override;

  void OnStarted() override {}
  void OnProcess(std::int32_t frame) override;
  void OnFinished() override {}
};

}  // namespace Vellgard
