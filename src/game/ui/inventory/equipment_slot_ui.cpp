/*
 * Passes a tap on a slot button to InventoryUI, which is asked to list the items of slotID, and
 * fills the slot's badge from the account's notification count.
 */
#include "game/ui/inventory/equipment_slot_ui.h"

#include "game/network/player_account.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/on_click.h"

namespace Vellgard {

// The qualifier picks the free helper; a plain OnClick here would find the member handler, which
// takes no arguments.
void EquipmentSlotUI::Start() { Vellgard::OnClick(button, this, &EquipmentSlotUI::OnClick); }

void EquipmentSlotUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(button);
  map.Remap(notifyIcon);
  map.Remap(selectedGO);
}

void EquipmentSlotUI::OnClick() {
  UiSounds::Get().PlayUIClick(false);
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->ShowItems(slotID);
}

void EquipmentSlotUI::RefreshNotifications() {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  // Without an account the badge is set to 0.
  if (NotifyIcon* badge = notifyIcon.Get())
    badge->SetNumber(account != nullptr ? account->GetNotificationCountForItemSlot(slotID) : 0);
}

void EquipmentSlotUI::Highlight(bool on) {
  if (auto* marker = selectedGO.Get()) marker->SetActive(on);
}

}  // namespace Vellgard
