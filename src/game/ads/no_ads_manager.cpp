#include "game/ads/no_ads_manager.h"

#include "game/client/analytics_manager.h"
#include "game/services/i_shop_screen.h"

namespace Vellgard {

void NoAdsManager::Start() {
  if (ui::Button* button = storeButton.Get()) {
    engine::Ref<NoAdsManager> self(this);
    button->onClick.Add([self] {
      if (NoAdsManager* panel = self.Get()) panel->OnClickStore();
    });
  }
}

void NoAdsManager::Show(bool b) {
  PanelSingleton::Show(b);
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
