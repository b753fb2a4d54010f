/*
 * Looks up a coin package, shows its coins and price, and passes a click on to the shop.
 */
#include "game/ui/shop/gold_buy_entry.h"

#include "base/slog/log.h"
#include "game/ui/shop/shop_ui.h"
#include "ui/rect_transform.h"

namespace Vellgard {

void GoldBuyEntry::Set() {
  package = GoldRegistry::GetPackage(goldPackage);
  if (!package) {
    Log::Error("No gold package " + std::to_string(static_cast<int>(goldPackage)), LogCategory::UI);
    return;
  }
  SetName(std::to_string(package->Coins));
  SetPrice(package->Price);
}

void GoldBuyEntry::OnClick() {
  InGameBuyEntry::OnClick();
  const auto shop = ShopUI::Instance();
  // When Set found no package, the click does no more than play its sound.
  if (shop == nullptr || !package) return;
  const auto* rect = GetComponent<ui::RectTransform>();
  shop->BuyGold(*package, rect != nullptr ? rect->WorldRect().center() : engine::Vector2{});
}

}  // namespace Vellgard
