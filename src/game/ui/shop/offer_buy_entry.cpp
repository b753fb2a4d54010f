/*
 * Shows one of the player's offers and passes its purchase to the shop. Refresh copies the
 * matching offer out of the player document and calls Set, which decides whether the entry is
 * visible and fills in its card, count and price. A click sends the held copy, so Refresh must run
 * again after the document changes.
 */
#include "game/ui/shop/offer_buy_entry.h"

#include "game/game_settings/complete_item.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/network/player_account.h"
#include "game/ui/shop/shop_ui.h"

namespace Vellgard {

void OfferBuyEntry::Refresh() {
  offerData.reset();
  const auto account = PlayerAccount::Instance();
  if (account != nullptr && account->PlayerData() != nullptr) {
    for (const OfferDbEntry& offer : account->PlayerData()->Offers) {
      // The first offer of this type is used, and any later one is ignored.
      if (offer.OfferType == static_cast<std::int32_t>(offerType)) {
        offerData = offer;
        break;
      }
    }
  }
  Set();
}

void OfferBuyEntry::Set() {
  if (engine::GameObject* go = attention.Get()) go->SetActive(false);
  // Start also calls Set, possibly before the first Refresh, when there is no offer yet.
  if (!offerData || !offerData->Item) return;
  // Also brings the entry back once an unused offer has replaced a used one.
  gameObject().SetActive(!offerData->Used);
  if (offerData->Used) return;
  const TreasureItemLootResult& item = *offerData->Item;
  const auto registry = ItemRegistry::Instance();
  const auto complete = registry != nullptr
                            ? registry->GetItem(static_cast<ITEM_TYPE>(item.ItemCategory), item.ItemID)
                            : nullptr;
  if (complete == nullptr) {
    // An item the catalogue lacks cannot be shown or bought (the catalogue logged it).
    gameObject().SetActive(false);
    return;
  }
  const auto account = PlayerAccount::Instance();
  // Owning the item hides the offer just for items that cannot be upgraded; an upgradable one
  // stays on sale.
  if (!complete->ItemSettings->IsUpgradable() && account != nullptr && account->PlayerData() != nullptr) {
    for (const auto& owned : account->PlayerData()->UnlockedItems) {
      if (owned.ItemType == item.ItemCategory && owned.ItemID == item.ItemID) {
        gameObject().SetActive(false);
        return;
      }
    }
  }
  if (ItemCard* c = card.Get()) c->SetItem(*complete, true);
  if (engine::GameObject* go = howManyGO.Get()) go->SetActive(item.ItemCount > 1);
  SetName("+" + std::to_string(item.ItemCount));
  ui::Image* icon = currencyIcon.Get();
  // Gems take precedence when both costs are set. With neither above 0 the offer is paid for by an
  // ad: it reads "Free", has the ad icon and turns the attention mark on.
  if (offerData->GemCost > 0) {
    SetPrice(offerData->GemCost);
    if (icon != nullptr) icon->sprite = gemSprite;
  } else if (offerData->CoinCost > 0) {
    SetPrice(offerData->CoinCost);
    if (icon != nullptr) icon->sprite = coinSprite;
  } else {
    SetPrice(0);
    if (icon != nullptr) icon->sprite = adSprite;
    if (engine::GameObject* go = attention.Get()) go->SetActive(true);
  }
}

void OfferBuyEntry::OnClick() {
  InGameBuyEntry::OnClick();
  const auto shop = ShopUI::Instance();
  if (shop != nullptr && offerData) shop->BuyOffer(*offerData);
}

}  // namespace Vellgard
