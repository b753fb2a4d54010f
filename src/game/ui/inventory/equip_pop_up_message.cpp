/*
 * Sends a weapon to the hand the player picks. SetNShow stores the item and opens the panel, and
 * the two click handlers wired in Start pass that item to InventoryUI. Both handlers hide the
 * panel at the end, even when there is no item or no inventory to act on.
 */
#include "game/ui/inventory/equip_pop_up_message.h"

#include "game/game_settings/item_registry.h"
#include "game/network/player_account.h"
#include "game/ui/character_ui.h"
#include "game/ui/inventory/inventory_ui.h"

namespace Vellgard {

void EquipPopUpMessage::Start() {
  OnClick(mainWeaponButton, this, &EquipPopUpMessage::OnClickMain);
  OnClick(offWeaponButton, this, &EquipPopUpMessage::OnClickOff);
}

void EquipPopUpMessage::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<EquipPopUpMessage>::RemapReferences(map);
  map.Remap(mainWeaponButton);
  map.Remap(offWeaponButton);
}

void EquipPopUpMessage::Show(bool show) {
  PanelSingleton<EquipPopUpMessage>::Show(show);
  // The character preview is switched opposite to the panel: off while the question is up, on
  // again with Show(false).
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->ShowPreview(!show);
}

void EquipPopUpMessage::SetNShow(std::shared_ptr<const CompleteItem> item) {
  currentItem = std::move(item);
  Show(true);
}

void EquipPopUpMessage::OnClickMain() {
  InventoryUI* inventory = InventoryUI::Instance().Get();
  if (inventory != nullptr && currentItem)
    inventory->EnableInventoryItemOnServer(ITEM_TYPE::MAIN_WEAPON, currentItem);
  Hide();
}

void EquipPopUpMessage::OnClickOff() {
  InventoryUI* inventory = InventoryUI::Instance().Get();
  if (inventory != nullptr && currentItem) {
    const PlayerAccount* account = PlayerAccount::Instance().Get();
    const auto* player = account != nullptr ? account->PlayerData().get() : nullptr;
    const ItemRegistry* registry = ItemRegistry::Instance().Get();
    // Without an account, a registry or a main weapon id above 0 this check is skipped, and the
    // off-hand item is still sent.
    if (player != nullptr && player->Inventory && player->Inventory->MainWeapon > 0 && registry != nullptr) {
      const auto main = registry->GetItem(ITEM_TYPE::MAIN_WEAPON, player->Inventory->MainWeapon);
      // A two-handed weapon leaves no free hand, so the main slot is emptied before the off-hand
      // item is sent.
      if (main && main->ItemSettings->WeaponSubcategory() == WEAPON_SUB_TYPE::TWO_HANDED)
        inventory->EquipEmpty(ITEM_TYPE::MAIN_WEAPON);
    }
    inventory->EnableInventoryItemOnServer(ITEM_TYPE::OFF_HAND_WEAPON, currentItem);
  }
  Hide();
}

}  // namespace Vellgard
