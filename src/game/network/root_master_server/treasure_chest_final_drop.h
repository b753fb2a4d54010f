#pragma once

#include <cstdint>
#include <optional>

#include "game/network/data_packets/treasure_item_loot_result.h"

namespace Vellgard {

// One card of a treasure reveal: either a coin amount or one item.
struct TreasureChestFinalDrop {
  std::int32_t Coins = 0;
  std::optional<TreasureItemLootResult> Item;
};

}  // namespace Vellgard
