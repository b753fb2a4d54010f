/*
 * Turns an item into a card of the equipment screen. Set looks up the player's unlocked entry,
 * derives the state from it and from what is equipped, and updates the marks; OnClick then uses
 * that state to choose between a message and the item detail.
 */
#include "game/ui/inventory/inventory_item_ui.h"

#include "game/network/player_account.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/inventory/item_detail.h"
#include "game/ui/pop_up_message.h"

namespace Vellgard {

// Null means no account, no player data or an item not unlocked. The result points into the
// account's own list, so use it at once and don't keep it.
const UnlockedItemDbEntry* InventoryItemUI::FindUnlocked(ITEM_TYPE slot, std::int32_t id) {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  if (account == nullptr || !account->PlayerData()) return nullptr;
  const ITEM_TYPE stored = slot == ITEM_TYPE::OFF_HAND_WEAPON ? ITEM_TYPE::MAIN_WEAPON : slot;
  for (const auto& entry : account->PlayerData()->UnlockedItems) {
    if (entry.ItemType == static_cast<std::int32_t>(stored) && entry.ItemID == id) return &entry;
  }
  return nullptr;
}

void InventoryItemUI::RemapReferences(const engine::ObjectMap& map) {
  ItemCard::RemapReferences(map);
  map.Remap(upgradeBar);
  map.Remap(equippedGO);
  map.Remap(lockedGO);
  map.Remap(highlightGO);
}

void InventoryItemUI::Set(ITEM_TYPE slot, std::shared_ptr<const CompleteItem> item) {
  Data = std::move(item);
  SlotID = slot;
  // A card can be set again, so the state starts over as Locked and rises only when an entry is
  // found.
  state_ = INVENTORY_ITEM_STATE::Locked;
  if (!Data) return;
  const ItemSettings& settings = *Data->ItemSettings;
  const UnlockedItemDbEntry* entry = FindUnlocked(slot, Data->ID);
  const bool discovered = entry != nullptr;
  SetItem(*Data, discovered);
  SetAvailable(discovered);

  if (discovered) {
    state_ = INVENTORY_ITEM_STATE::Available;
    if (ItemUpgradeBar* bar = upgradeBar.Get()) bar->Set(*entry, settings);
    const InventoryUI* inventory = InventoryUI::Instance().Get();
    // An item listed in the main weapon slot counts as equipped in either hand: a sword held in
    // the off hand is marked too. The other slots check only themselves.
    if (inventory != nullptr &&
        (inventory->IsItemEquipped(slot, Data->ID) ||
         (slot == ITEM_TYPE::MAIN_WEAPON && inventory->IsItemEquipped(ITEM_TYPE::OFF_HAND_WEAPON, Data->ID))))
      state_ = INVENTORY_ITEM_STATE::Equipped;
  }
  if (auto* marker = equippedGO.Get()) marker->SetActive(IsEquipped());
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  SetHighlight(account != nullptr && account->IsNewOrUpdatedItem(slot, Data->ID));
}

void InventoryItemUI::SetAvailable(bool available) {
  if (auto* overlay = lockedGO.Get()) overlay->SetActive(!available);
  SetSlotAvailability(available);
  // The bar needs both a discovered item and one that can be upgraded; Data is tested because this
  // method is public and may run before Set.
  if (ItemUpgradeBar* bar = upgradeBar.Get())
    bar->Show(available && Data && Data->ItemSettings->IsUpgradable());
}

void InventoryItemUI::OnClick() {
  UiSounds::Get().PlayUIClick(false);
  if (state_ == INVENTORY_ITEM_STATE::Locked) {
    if (PopUpMessage* popup = PopUpMessage::Instance().Get()) popup->SetNShow("Item not discovered yet.");
  } else if (ItemDetail* detail = ItemDetail::Instance().Get()) {
    detail->SetNShow(Data, upgradeBar.Get());
  }
  // Any tap clears the glow, on a locked card too. Only the picture changes here; the next Set
  // asks the account again.
  SetHighlight(false);
}

bool InventoryItemUI::IsHighlighted() const {
  const auto* glow = highlightGO.Get();
  return glow != nullptr && glow->activeSelf();
}

void InventoryItemUI::SetHighlight(bool on) {
  if (auto* glow = highlightGO.Get()) glow->SetActive(on);
}

}  // namespace Vellgard
