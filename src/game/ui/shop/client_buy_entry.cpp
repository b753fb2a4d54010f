/*
 * Shows one gem pack and hands its purchase to PurchaseManager. Start wires the button but does
 * not fill the labels, so RefreshPrices has to be called separately.
 */
#include "game/ui/shop/client_buy_entry.h"

#include "base/slog/log.h"
#include "game/iap/purchase_manager.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/on_click.h"
#include "game/ui/shop/shop_ui.h"

namespace Vellgard {

void ClientBuyEntry::Start() {
  if (productID == PRODUCT_ID::Unset) Log::Error("Unset productID!", LogCategory::UI);
  // The qualifier is needed because the member OnClick hides the free function of that name.
  Vellgard::OnClick(button, this, &ClientBuyEntry::OnClick);
}

void ClientBuyEntry::RefreshPrices() {
  if (productID == PRODUCT_ID::Unset) return;
  const auto purchaser = PurchaseManager::Instance();
  if (ui::Label* label = realMoneyPrice.Get())
    label->SetText(purchaser != nullptr ? purchaser->GetProductCost(productID) : "error");
  // A product missing from the table shows 0 gems.
  const std::int32_t* gems = ShopUI::PRODUCT_VALUES().Find(productID);
  if (ui::Label* label = productName.Get()) label->SetText(std::to_string(gems != nullptr ? *gems : 0));
}

void ClientBuyEntry::OnClick() {
  UiSounds::Get().PlayUIClick(false);
  if (const auto purchaser = PurchaseManager::Instance()) {
    purchaser->BuyProduct(productID);
  } else {
    Log::Error("No purchaser to buy with", LogCategory::UI);
  }
}

}  // namespace Vellgard
