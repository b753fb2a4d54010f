#include "game/ui/inventory/weapon_type_slot_ui.h"

#include "game/services/i_ui_sounds.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void WeaponTypeSlotUI::Start() { Vellgard::OnClick(button, this, &WeaponTypeSlotUI::OnClick); }

void WeaponTypeSlotUI::OnClick() {
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->ShowWeapon(weaponType);
  UiSounds::Get().PlayUIClick(false);
}

}  // namespace Vellgard
