#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The hub's widgets and the menu screens that other areas build (funds bar, daily reward,
// challenges, ranking, touch controls), as the character hub and the main menu reach them:
// the hub refreshes the widgets each time it is shown, the menu opens the screens. The shop
// is reached through ShopScreen, the hub itself through CharacterScreen, the equipment
// screen through MenuScreens. Each call does nothing while its screen does not exist.
class IHubScreens {
 public:
  virtual ~IHubScreens() = default;
  // PlayerFundsUI.RefreshFunds.
  virtual void RefreshFunds() = 0;
  // DailyRewardButton.Refresh.
  virtual void RefreshDailyRewardButton() = 0;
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
  void RefreshDailyRewardButton() override {}
  void RefreshChallengesNotifications() override {}
  void ShowChallenges() override {}
  void LoadNShowRanking() override {}
  void ShowTouchControls(bool) override {}
};

using HubScreens = ServiceSlot<IHubScreens, NullHubScreens>;

}  // namespace Vellgard
