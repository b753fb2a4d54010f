#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The menu screens and hub widgets that other areas build, as the character hub and the main
// menu reach them: the hub refreshes the widgets each time it is shown, the menu opens the
// screens. Each call does nothing while its screen does not exist.
class IHubScreens {
 public:
  virtual ~IHubScreens() = default;
  // PlayerFundsUI.RefreshFunds.
  virtual void RefreshFunds() = 0;
  // KillRewardUI.Set on the hub's kill-reward bar.
  virtual void SetKillReward() = 0;
  // DailyRewardButton.Refresh.
  virtual void RefreshDailyRewardButton() = 0;
  // ShopUI.RefreshNotifications.
  virtual void RefreshShopNotifications() = 0;
  // ChallengesUI.RefreshNotifications.
  virtual void RefreshChallengesNotifications() = 0;
  // ChallengesUI shown.
  virtual void ShowChallenges() = 0;
  // Ranking.LoadNShowRanking.
  virtual void LoadNShowRanking() = 0;
  // PhoneInput.Show: the touch controls, shown with the controls help.
  virtual void ShowTouchControls(bool show) = 0;
};

class NullHubScreens final : public IHubScreens {
 public:
  void RefreshFunds() override {}
  void SetKillReward() override {}
  void RefreshDailyRewardButton() override {}
  void RefreshShopNotifications() override {}
  void RefreshChallengesNotifications() override {}
  void ShowChallenges() override {}
  void LoadNShowRanking() override {}
  void ShowTouchControls(bool) override {}
};

using HubScreens = ServiceSlot<IHubScreens, NullHubScreens>;

}  // namespace Vellgard
