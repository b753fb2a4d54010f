#pragma once

#include <cstdint>
#include <memory>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/complete_item.h"
#include "game/network/data_packets/unlocked_item_db_entry.h"
#include "game/ui/inventory/attacks_ui.h"
#include "game/ui/inventory/inventory_item_ui.h"
#include "game/ui/inventory/item_upgrade_bar.h"
#include "game/ui/inventory/special_ability_ui.h"
#include "game/ui/inventory/stat_detail_entry.h"
#include "game/ui/panel_singleton.h"
#include "ui/button.h"
#include "ui/label.h"

namespace Vellgard {

// An owned item in full: name, rarity and kind, description, card, stats and attacks at its
// level with the gains of the next upgrade, its legendary ability, the upgrade's price, and
// the equip, unequip and upgrade buttons.
class ItemDetail final : public PanelSingleton<ItemDetail> {
 public:
  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Label> titleTxt;
  engine::Ref<ui::Label> typeTxt;
  engine::Ref<ui::Label> descriptionTxt;
  engine::Ref<InventoryItemUI> inventoryItem;
  engine::Ref<ui::Button> equipButton;
  engine::Ref<ui::Button> unequipButton;
  engine::Ref<ui::Button> upgradeButton;
  engine::Ref<StatDetailEntry> hpStat;
  engine::Ref<StatDetailEntry> speedStat;
  engine::Ref<StatDetailEntry> dmgStat;
  engine::Ref<AttacksUI> attacksUI;
  engine::Ref<SpecialAbilityUI> specialAbilityUI;
  engine::Ref<ui::Label> runeNeededTxt;

  std::shared_ptr<const CompleteItem> currentItem;
  // A copy of the player's entry when the detail was filled.
  UnlockedItemDbEntry itemInstance;

  // What the next upgrade adds to a stat modifier at the level (0 at the top level).
  static std::int32_t NextStatGain(std::int32_t level, std::int32_t modifier);

  // upgradeBar: the bar of the card that opened the detail, or none to update the one
  // remembered from the last opening.
  void SetNShow(std::shared_ptr<const CompleteItem> item, ItemUpgradeBar* upgradeBar);
  void Show(bool show) override;
  void ResetStats();
  void OnClickEquip();
  void OnClickUnequip();
  void OnClickUpgrade();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Ref<ItemUpgradeBar> originalUpgradeBar_;
};

}  // namespace Vellgard
