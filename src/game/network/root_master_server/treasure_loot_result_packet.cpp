/*
 * Builds the reveal cards for a loot packet: 50 coins, 3 gems and two items make three cards, and
 * absent items add none.
 */
#include "game/network/root_master_server/treasure_loot_result_packet.h"

namespace Vellgard {

std::vector<TreasureChestFinalDrop> TreasureLootResultPacket::GetFinalDrop() const {
  std::vector<TreasureChestFinalDrop> drops;
  if (Coins > 0) drops.push_back(TreasureChestFinalDrop{Coins, std::nullopt});
  if (Items) {
    for (const TreasureItemLootResult& item : Items->Items) drops.push_back(TreasureChestFinalDrop{0, item});
  }
  return drops;
}

}  // namespace Vellgard
