/*
 * Shows the no-ads offer, reports showings and store clicks to analytics when a manager for it
 * exists, and closes itself before opening the shop.
 */
#include "game/ads/no_ads_manager.h"

#include "game/client/analytics_manager.h"
#include "game/services/i_shop_screen.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void NoAdsManager::Start() {
  OnClick(storeButton, this, &NoAdsManager::OnClickStore);
}

void NoAdsManager::Show(bool b) {
  PanelSingleton::Show(b);
  // Closing through Show(false) must not be counted as another offer.
  if (!b) return;
  if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance()) analytics->LogNoAdsShown();
}

void NoAdsManager::OnClickStore() {
  Hide();
  ShopScreen::Get().ShowAndScrollToGems();
  if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
    analytics->LogNoAdsClickedOnShop();
}

void NoAdsManager::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton::RemapReferences(map);
  map.Remap(storeButton);
}

}  // namespace Vellgard
