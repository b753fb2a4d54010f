/*
 * Applies a speed change or a movement block anew on each processed frame within the span. The
 * action is marked rewindable, and since it keeps no progress of its own, a replayed frame gets
 * the same effect from the frame number and the description alone.
 */
#include "game/player/game_actions/movement_game_action.h"

#include "game/player/game_actions/game_action_enums.h"
#include "game/player/player_controller.h"

namespace Vellgard {

MovementGameAction::MovementGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame,
                                       std::int32_t endFrame, bool interruptible, bool isEndless,
                                       const GameActionWithParams& description, PlayerController& controller)
    : ActiveGameAction(clientStartedBlueprintFrame, startFrame, endFrame, interruptible, isEndless, description,
                       controller) {
  SetIsRewindable(true);
}

void MovementGameAction::FinishPrematurely() {
  SetFinishedPrematurely(true);
  std::int32_t cmdFrame = Controller().CmdFrame();
  // An end already in the past stays as it is. Otherwise, at command frame 100 an end of 120
  // becomes 99: frame 100 no longer acts, while a replay of frames up to 99 still does.
  if (EndFrame() < cmdFrame) return;
  SetEndFrame(cmdFrame - 1);
}

void MovementGameAction::OnProcess(std::int32_t frame) {
  if (frame < StartFrame() || frame > EndFrame()) return;
  auto speed = GameAction().GetFloatParam(MOVEMENT_FLOATPARAM_TYPES::SPEED);
  if (!speed) return;
  // The content holds a factor but the controller takes a difference, so 1.5 is passed as 0.5.
  // Zero or less blocks movement.
  if (*speed > 0) {
    Controller().ChangeSpeedModifier(*speed - 1);
  } else {
    Controller().BlockMovement();
  }
}

}  // namespace Vellgard
