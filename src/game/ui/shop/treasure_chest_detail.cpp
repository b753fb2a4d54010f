/*
 * Fills the chest popup from one chest's settings and passes its buy click on to the shop.
 * SetNShow stores the chest, writes the texts, redraws the preview tile and only then shows the
 * panel; OnClickBuy later buys that stored chest.
 */
#include "game/ui/shop/treasure_chest_detail.h"

#include "game/game_settings/treasure_settings.h"
#include "game/ui/on_click.h"
#include "game/ui/shop/shop_ui.h"

namespace Vellgard {

void TreasureChestDetail::Start() {
  Vellgard::OnClick(buyButton, this, &TreasureChestDetail::OnClickBuy);
  Vellgard::OnClick(secondaryCloseButton, this, &TreasureChestDetail::OnClickClose);
}

void TreasureChestDetail::SetNShow(std::shared_ptr<const TreasureSettings> chest) {
  treasure = std::move(chest);
  if (treasure == nullptr) return;
  SetText(titleTxt, treasure->treasureName);
  SetText(coinReward, std::to_string(treasure->coinLoot.Min) + "-" + std::to_string(treasure->coinLoot.Max));
  // The rarity picks the label, and the range is plain text: Min 2 and Max 5 give "2-5".
  for (const TreasureItemLoot& loot : treasure->itemLoot) {
    const std::string range = std::to_string(loot.Min) + "-" + std::to_string(loot.Max);
    switch (loot.Rarity) {
      case ITEM_RARITY::Common:
        SetCommonCards(range);
        break;
      case ITEM_RARITY::Rare:
        SetRareCards(range);
        break;
      case ITEM_RARITY::Legendary:
        SetLegendaryCards(range);
        break;
    }
  }
  if (TreasureBuyEntry* entry = treasureEntry.Get()) entry->Set(treasure);
  SetText(buyButtonPriceText, std::to_string(treasure->cost));
  Show(true);
}

void TreasureChestDetail::OnClickBuy() {
  // The popup closes whether or not a shop was there to take the purchase.
  if (const auto shop = ShopUI::Instance()) shop->BuyTreasure(treasure);
  Hide();
}

}  // namespace Vellgard
