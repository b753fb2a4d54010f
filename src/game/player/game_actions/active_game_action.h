/*
 * Holds the frames and flags that running actions share, with the calls that start, finish and
 * remove them. The frames tell Process when to act, the flags keep steps from repeating, and the
 * setters let other code reschedule or mark an action between frames.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/player/action_temporary_object.h"
#include "game/player/game_actions/game_action_with_params.h"
#include "game/player/game_actions/i_active_game_action.h"

namespace Vellgard {

class PlayerController;

// The lifecycle every running action shares: started at its start frame, finished at its end
// frame (or early), removed by the controller well after its end.
class ActiveGameAction : public IActiveGameAction {
 public:
  // `description` and `controller` are kept by address, so both must outlive the action.
  ActiveGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame, std::int32_t endFrame,
                   bool interruptible, bool isEndless, const GameActionWithParams& description,
                   PlayerController& controller);

  // `firstExec` is false when a frame is replayed.
  void Process(std::int32_t frame, bool firstExec) override;
  void Remove() override;

  void FinishWithDelay() { DoFinish(); }
  // An override has to call this version or set the flags itself, or Process goes on treating the
  // action as running.
  virtual void FinishPrematurely();
  // Has no guard: on an action already started it runs OnStarted again.
  void DoStart();
  void StartRetrospectively();
  // Unlike FinishPrematurely, leaves the end frame and the premature flag as they are.
  void FinishImmediately();

  std::int32_t ClientStartedBlueprintFrame() const { return clientStartedBlueprintFrame_; }
  void SetClientStartedBlueprintFrame(std::int32_t v) { clientStartedBlueprintFrame_ = v; }
  std::int32_t ScheduledPersistentBlueprintID() const { return scheduledPersistentBlueprintID_; }
  void SetScheduledPersistentBlueprintID(std::int32_t v) { scheduledPersistentBlueprintID_ = v; }
  std::int32_t PersistentBlueprintID() const { return persistentBlueprintID_; }
  void SetPersistentBlueprintID(std::int32_t v) { persistentBlueprintID_ = v; }
  std::int32_t StartFrame() const { return startFrame_; }
  // Matters until the action has started; after that only a replay of a rewindable action compares
  // it, and then for an exact match.
  void SetStartFrame(std::int32_t v) { startFrame_ = v; }
  std::int32_t EndFrame() const { return endFrame_; }
  void SetEndFrame(std::int32_t v) { endFrame_ = v; }
  const GameActionWithParams& GameAction() const { return *gameAction_; }
  PlayerController& Controller() const { return *controller_; }
  bool IsEndless() const { return isEndless_; }
  void SetIsEndless(bool v) { isEndless_ = v; }
  bool IsInterruptible() const { return isInterruptible_; }
  void SetIsInterruptible(bool v) { isInterruptible_ = v; }
  bool IsRewindable() const { return isRewindable_; }
  void SetIsRewindable(bool v) { isRewindable_ = v; }
  bool HasFinished() const { return hasFinished_; }
  // Changes the flag alone: nothing is queued and OnFinished does not run. Clearing it lets
  // Process finish the action again.
  void SetHasFinished(bool v) { hasFinished_ = v; }
  bool HasStarted() const { return hasStarted_; }
  bool FinishedPrematurely() const { return finishedPrematurely_; }
  void SetFinishedPrematurely(bool v) { finishedPrematurely_ = v; }
  // Null before a derived action sets one and after removal.
  const std::shared_ptr<ActionTemporaryObject>& TemporaryObject() const { return temporaryObject_; }

 protected:
  void DoFinish();
  void RemoveTemporaryObject();

  std::shared_ptr<ActionTemporaryObject> temporaryObject_;

 private:
  std::int32_t clientStartedBlueprintFrame_;
  std::int32_t scheduledPersistentBlueprintID_ = 0;
  std::int32_t persistentBlueprintID_ = 0;
  std::int32_t startFrame_;
  std::int32_t endFrame_;
  const GameActionWithParams* gameAction_;
  PlayerController* controller_;
  // Stops Process from ending the action by frame; the explicit finish calls still work.
  bool isEndless_;
  bool isInterruptible_;
  bool isRewindable_ = false;
  bool hasFinished_ = false;
  // Not cleared anywhere in this class, so a repeated start through Process needs a replay of a
  // rewindable action.
  bool hasStarted_ = false;
  bool finishedPrematurely_ = false;
};

}  // namespace Vellgard
