#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The menu tutorial's stage as other screens read and advance it (TutorialManager). Stages
// are TUTORIAL_STAGE values.
class ITutorialProgress {
 public:
  static constexpr int DailyRewardStage = 2;
  static constexpr int ShopStage = 4;
  static constexpr int DoneStage = 8;

  virtual ~ITutorialProgress() = default;
  virtual int Stage() const = 0;
  virtual bool Ended() const = 0;
  virtual void FinishCurrentStage(bool refresh) = 0;
};

// Until the tutorial exists: a player past it.
class NullTutorialProgress final : public ITutorialProgress {
 public:
  int Stage() const override { return DoneStage; }
  bool Ended() const override { return true; }
  void FinishCurrentStage(bool) override {}
};

using TutorialProgress = ServiceSlot<ITutorialProgress, NullTutorialProgress>;

}  // namespace Vellgard
