#include "game/ui/shop_screen_service.h"

#include "game/ui/shop/shop_ui.h"

namespace Vellgard {

void ShopScreenService::Show(bool show) { ShopUI::CallInstance(&ShopUI::Show, show); }

void ShopScreenService::ShowAndScrollToGems() { ShopUI::CallInstance(&ShopUI::ShowAndScrollToGems); }

void ShopScreenService::ShowAndScrollToGold() { ShopUI::CallInstance(&ShopUI::ShowAndScrollToGold); }

void ShopScreenService::ShowAndScrollToTreasures() {
  ShopUI::CallInstance(&ShopUI::ShowAndScrollToTreasures);
}

void ShopScreenService::RefreshNotifications() { ShopUI::CallInstance(&ShopUI::RefreshNotifications); }

}  // namespace Vellgard
