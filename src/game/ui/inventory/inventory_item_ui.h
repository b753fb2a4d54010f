#pragma once

#include <cstdint>
#include <memory>

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/complete_item.h"
#include "game/network/data_packets/unlocked_item_db_entry.h"
#include "game/ui/chests/item_card.h"
#include "game/ui/inventory/item_upgrade_bar.h"

namespace Vellgard {

enum class INVENTORY_ITEM_STATE : std::int32_t { Available = 0, Buyable = 1, Locked = 2, Equipped = 3 };

// An item card of the equipment screen: the card picture of the reveal (picture, rarity frame
// and ribbon, name) with the card progress and the equipped, locked and new-or-updated marks.
// Tapping it opens the item detail.
class InventoryItemUI final : public ItemCard {
 public:
  engine::Ref<ItemUpgradeBar> upgradeBar;
  engine::Ref<engine::GameObject> equippedGO;
  engine::Ref<engine::GameObject> lockedGO;
  // The highlight of a new or updated item.
  engine::Ref<engine::GameObject> highlightGO;

  std::shared_ptr<const CompleteItem> Data;
  ITEM_TYPE SlotID = ITEM_TYPE::Unset;

  INVENTORY_ITEM_STATE State() const { return state_; }
  bool IsEquipped() const { return state_ == INVENTORY_ITEM_STATE::Equipped; }
  bool IsHighlighted() const;

  void Set(ITEM_TYPE slot, std::shared_ptr<const CompleteItem> item);
  void OnClick() override;
  void SetAvailable(bool available);

  // The player's entry of an item as a slot lists it (off-hand weapons are stored as weapons).
  static const UnlockedItemDbEntry* FindUnlocked(ITEM_TYPE slot, std::int32_t id);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void SetHighlight(bool on);

  INVENTORY_ITEM_STATE state_ = INVENTORY_ITEM_STATE::Locked;
};

}  // namespace Vellgard
