#pragma once

#include "game/services/i_reward_screens.h"
#include "game/services/i_shop_screen.h"

namespace Vellgard {

// The shop, challenges, ranking and daily reward screens behind the shell's and the menu's
// service slots: each call reaches the screen's registered instance, when there is one.
class RewardScreensService final : public IShopScreen, public IRewardScreens {
 public:
  void Show(bool show) override;
  void ShowAndScrollToGems() override;
  void ShowAndScrollToGold() override;
  void ShowAndScrollToTreasures() override;
  void ShowChallenges() override;
  void ShowRanking() override;
  void RefreshNotifications() override;
  void RefreshDailyReward() override;
};

}  // namespace Vellgard
