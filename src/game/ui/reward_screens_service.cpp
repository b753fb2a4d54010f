/*
 * Forwards requests from code that holds just the service interfaces to whichever screen is
 * registered at that moment. Instance() is looked up anew on each call and nothing is queued, so
 * when a screen is absent the request is dropped without an error and is not replayed once the
 * screen appears.
 */
#include "game/ui/reward_screens_service.h"

#include "game/ui/challenges/challenges_ui.h"
#include "game/ui/ranking/ranking.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/wheel/daily_reward_button.h"
#include "game/ui/wheel/daily_rewards.h"

namespace Vellgard {

void RewardScreensService::Show(bool show) {
  if (const auto shop = ShopUI::Instance()) shop->Show(show);
}

void RewardScreensService::ShowAndScrollToGems() {
  if (const auto shop = ShopUI::Instance()) shop->ShowAndScrollToGems();
}

void RewardScreensService::ShowAndScrollToGold() {
  if (const auto shop = ShopUI::Instance()) shop->ShowAndScrollToGold();
}

void RewardScreensService::ShowAndScrollToTreasures() {
  if (const auto shop = ShopUI::Instance()) shop->ShowAndScrollToTreasures();
}

void RewardScreensService::ShowChallenges() {
  if (const auto challenges = ChallengesUI::Instance()) challenges->Show(true);
}

void RewardScreensService::ShowRanking() {
  if (const auto ranking = Ranking::Instance()) ranking->LoadNShowRanking();
}

// The two lookups are independent, so the shop is refreshed even when there is no challenges
// screen.
void RewardScreensService::RefreshNotifications() {
  if (const auto challenges = ChallengesUI::Instance()) challenges->RefreshNotifications();
  if (const auto shop = ShopUI::Instance()) shop->RefreshNotifications();
}

void RewardScreensService::RefreshDailyReward() {
  if (const auto wheel = DailyRewards::Instance()) wheel->Refresh();
}

}  // namespace Vellgard
