/*
 * Turns one drop into a card: Set stores the drop, fills the picture by way of SetCoins or
 * SetUnitEquip, then writes the amount. The amount does not depend on the catalogue, so an item
 * that is not found still shows its count.
 */
#include "game/ui/chests/summary_card.h"

#include "game/game_settings/item_enums.h"
#include "game/game_settings/item_registry.h"
#include "ui/rect_transform.h"

namespace Vellgard {

void SummaryCard::Set(const TreasureChestFinalDrop& drop) {
  // Kept because the reward panel reads the drop from the card when its count starts.
  lootData = drop;
  if (drop.Item.has_value()) {
    SetUnitEquip(*drop.Item);
  } else {
    SetCoins();
  }
  const std::int32_t amount = drop.Item.has_value() ? drop.Item->ItemCount : drop.Coins;
  if (ui::Label* label = amountText.Get()) label->SetText("+" + std::to_string(amount));
  // Puts the card at its anchor point in whichever parent it was built under.
  if (auto* rect = GetComponent<ui::RectTransform>()) rect->anchoredPosition = {0, 0};
}

void SummaryCard::SetCoins() {
  constexpr auto common = static_cast<std::int32_t>(ITEM_RARITY::Common);
  SetTitle("Coins");
  SetItemImage(coinSprite, true);
  SetSlot(common, true);
  SetRibbon(common, true);
}

void SummaryCard::SetUnitEquip(const TreasureItemLootResult& item) {
  const auto registry = ItemRegistry::Instance();
  if (registry == nullptr) return;
  if (const auto complete = registry->GetItem(static_cast<ITEM_TYPE>(item.ItemCategory), item.ItemID)) {
    SetItem(*complete, true);
  }
}

}  // namespace Vellgard
