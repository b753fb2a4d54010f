/*
 * Looks up the ShopUI instance anew for each call and keeps no state, so it can be used before the
 * shop exists; such a call is dropped, not queued for later.
 */
#include "game/ui/shop_screen_service.h"

#include "game/ui/shop/shop_ui.h"

namespace Vellgard {

void ShopScreenService::Show(bool show) {
  if (const auto shop = ShopUI::Instance()) shop->Show(show);
}

void ShopScreenService::ShowAndScrollToGems() {
  if (const auto shop = ShopUI::Instance()) shop->ShowAndScrollToGems();
}

void ShopScreenService::ShowAndScrollToGold() {
  if (const auto shop = ShopUI::Instance()) shop->ShowAndScrollToGold();
}

void ShopScreenService::ShowAndScrollToTreasures() {
  if (const auto shop = ShopUI::Instance()) shop->ShowAndScrollToTreasures();
}

void ShopScreenService::RefreshNotifications() {
  if (const auto shop = ShopUI::Instance()) shop->RefreshNotifications();
}

}  // namespace Vellgard
