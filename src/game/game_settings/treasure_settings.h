#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game_settings/item_enums.h"

namespace Vellgard {

struct TreasureCurrencyLoot {
  std::int32_t Min = 0;
  std::int32_t Max = 0;
};

// Item cards of one rarity that a chest gives.
struct TreasureItemLoot {
  ITEM_RARITY Rarity = ITEM_RARITY::Common;
  std::int32_t Min = 0;
  std::int32_t Max = 0;
};

// One treasure chest. The loot ranges are what the player is shown; the root server draws
// the loot. Templates and pictures are named by their files.
struct TreasureSettings {
  std::string chestTemplate;
  std::int32_t treasureID = 0;
  std::string treasureName = "Treasure Name Unset";
  std::int32_t cost = 1;
  TreasureCurrencyLoot coinLoot;
  std::vector<TreasureItemLoot> itemLoot;
  std::string shopTemplate;
  std::string ribbonSprite;
  std::string slotSprite;

  const std::string& ChestTemplate() const { return chestTemplate; }
  std::int32_t ID() const { return treasureID; }
  std::int32_t GemCost() const { return cost; }
  const std::string& ShopTemplate() const { return shopTemplate; }
};

struct TreasureListSettings {
  std::vector<std::shared_ptr<const TreasureSettings>> items;
};

}  // namespace Vellgard
