#pragma once

#include "game/player/game_actions/active_game_action.h"

namespace Vellgard {

// Charges the blueprint's stamina cost when it starts; acts again on replays.
class ResourceGameAction final : public ActiveGameAction {
 public:
  static inline bool UnlimitedStamina = false;

  ResourceGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame, std::int32_t endFrame,
                     bool interruptible, bool isEndless, const GameActionWithParams& description,
                     PlayerController& controller, std::int32_t startedByItem);

  static void SetUnlimited(bool unlimited);

  // The cost charged at the latest execution.
  std::int32_t Value() const { return value_; }
  std::int32_t SourceItemID() const { return sourceItemID_; }

  void OnStarted() override { UseStamina(); }
  void OnProcess(std::int32_t) override {}
  void OnFinished() override {}

 private:
  void UseStamina();

  // The description's cost, which every execution adjusts afresh, so that a replay charges
  // what the first execution charged.
  std::int32_t baseValue_;
  std::int32_t value_;
  std::int32_t sourceItemID_;
};

}  // namespace Vellgard
