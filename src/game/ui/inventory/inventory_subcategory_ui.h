/*
 * Declares the heading component, which remembers the current slot and moves its tab marker on
 * request.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/item_enums.h"
#include "game/game_settings/item_type.h"
#include "game/ui/inventory/weapon_type_slot_ui.h"
#include "tessel/utils/ordered_map.h"
#include "ui/label.h"
#include "ui/rect_transform.h"

namespace Vellgard {

// The equipment screen's heading: the slot's name and description, and for weapons the
// strip of weapon-kind tabs with its marker.
class InventorySubcategoryUI final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> title;
  engine::Ref<engine::GameObject> tabline;
  engine::Ref<ui::Label> subHeading;
  // SetFocusTab searches these by weaponType and skips empty references.
  std::vector<engine::Ref<WeaponTypeSlotUI>> weaponTypeSlots;
  // Switched on and off separately from tabline, so it need not be a child of it.
  engine::Ref<ui::RectTransform> focusTab;

  // Slots such as Unset have no entry, so look names up with Find and expect null.
  static const Tessel::Utils::OrderedMap<ITEM_TYPE, std::string>& ITEM_TYPE_NAMES();
  static const Tessel::Utils::OrderedMap<ITEM_TYPE, std::string>& ITEM_TYPE_DESCRIPTIONS();

  ITEM_TYPE CurrentSlotID() const { return currentSlotID_; }
  void OnSlotChanged(ITEM_TYPE slot);
  void SetFocusTab(WEAPON_TYPE kind);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  // Unset until the first OnSlotChanged, which stores the slot even when it has no name.
  ITEM_TYPE currentSlotID_ = ITEM_TYPE::Unset;
};

}  // namespace Vellgard
