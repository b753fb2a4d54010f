#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// What the main menu and the character hub ask of the challenges, ranking and daily
// reward screens, and of the shop's and challenges' badges. Each call does nothing when
// its screen does not exist.
class IRewardScreens {
 public:
  virtual ~IRewardScreens() = default;
  // ChallengesUI.Show with true.
  virtual void ShowChallenges() = 0;
  // Ranking.LoadNShowRanking.
  virtual void ShowRanking() = 0;
  // ChallengesUI.RefreshNotifications and ShopUI.RefreshNotifications.
  virtual void RefreshNotifications() = 0;
  // DailyRewardButton.Refresh.
  virtual void RefreshDailyReward() = 0;
};

class NullRewardScreens final : public IRewardScreens {
 public:
  void ShowChallenges() override {}
  void ShowRanking() override {}
  void RefreshNotifications() override {}
  void RefreshDailyReward() override {}
};

using RewardScreens = ServiceSlot<IRewardScreens, NullRewardScreens>;

}  // namespace Vellgard
