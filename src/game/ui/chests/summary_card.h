#pragma once

#include <string>

#include "engine/ref.h"
#include "game/network/root_master_server/treasure_chest_final_drop.h"
#include "game/ui/chests/item_card.h"
#include "ui/label.h"

namespace Vellgard {

// A card of one drop: coins or an item with its count.
class SummaryCard : public ItemCard {
 public:
  std::string coinSprite = "coins";
  engine::Ref<ui::Label> amountText;
  TreasureChestFinalDrop lootData;

  void Set(const TreasureChestFinalDrop& drop);
  void SetCoins();
  // An item the catalogue does not hold keeps a blank picture (the catalogue logs it).
  virtual void SetUnitEquip(const TreasureItemLootResult& item);
};

}  // namespace Vellgard
