/*
 * Takes an action through start, per-frame work and finish by comparing the current frame with its
 * start and end frames. Process follows that schedule, while DoStart, FinishPrematurely and
 * FinishImmediately act at once. Derived actions supply the hooks, and Remove gives back the
 * temporary object.
 */
#include "game/player/game_actions/active_game_action.h"

#include <string>

#include "base/slog/log.h"
#include "game/player/i_temporary_object_manager.h"
#include "game/player/player_controller.h"

namespace Vellgard {

ActiveGameAction::ActiveGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame,
                                   std::int32_t endFrame, bool interruptible, bool isEndless,
                                   const GameActionWithParams& description, PlayerController& controller)
    : clientStartedBlueprintFrame_(clientStartedBlueprintFrame),
      startFrame_(startFrame),
      endFrame_(endFrame),
      gameAction_(&description),
      controller_(&controller),
      isEndless_(isEndless),
      isInterruptible_(interruptible) {}

void ActiveGameAction::Process(std::int32_t frame, bool firstExec) {
  // A first execution is skipped once the action has finished, a replay unless the action is
  // rewindable.
  if (firstExec ? hasFinished_ : !isRewindable_) return;
  // A rewindable action starts again whenever a replay passes its start frame.
  if ((!hasStarted_ && startFrame_ <= frame) || (!firstExec && isRewindable_ && frame == startFrame_)) {
    hasStarted_ = true;
    OnStarted();
  }
  // Finishing comes before OnProcess: with an end frame of 15, frame 15 is still processed, with
  // HasFinished already true. The `<=` also catches an end frame that was skipped.
  if (endFrame_ <= frame && !isEndless_) DoFinish();
  OnProcess(frame);
}

void ActiveGameAction::DoFinish() {
  if (hasFinished_) return;
  // Only hands the action to the controller; OnFinished is not called here. The check above
  // prevents a second hand-over.
  controller_->AddFinishingAction(*this);
  hasFinished_ = true;
}

void ActiveGameAction::FinishPrematurely() {
  finishedPrematurely_ = true;
  // Set before the hook, so OnFinished sees the final flags and a later DoFinish does nothing.
  hasFinished_ = true;
  OnFinished();
  endFrame_ = controller_->CmdFrame() + PlayerController::EXPIRED_ACTION_EXTRA_TIME_TO_LIVE;
}

void ActiveGameAction::Remove() { RemoveTemporaryObject(); }

void ActiveGameAction::RemoveTemporaryObject() {
  if (!temporaryObject_) return;
  if (ITemporaryObjectManager* manager = controller_->TemporaryObjectManager()) {
    manager->DestroyTemporaryObject(*temporaryObject_);
  }
  // Dropped even without a manager, so a second Remove has no effect.
  temporaryObject_.reset();
}

void ActiveGameAction::DoStart() {
  hasStarted_ = true;
  OnStarted();
}

void ActiveGameAction::StartRetrospectively() {
  Log::Info("Starting action x from blueprint " + std::to_string(gameAction_->BlueprintID()) + " retrospectively",
            LogCategory::STATUS_EFFECTS);
  DoStart();
}

void ActiveGameAction::FinishImmediately() {
  hasFinished_ = true;
  OnFinished();
}

}  // namespace Vellgard
