/*
 * Turns one granted item into three integers on a binary stream and back. Position alone tells id,
 * category and count apart, so both methods must keep the same order.
 */
#include "game/network/data_packets/treasure_item_loot_result.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void TreasureItemLootResult::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(ItemID);
  writer.Write(ItemCategory);
  writer.Write(ItemCount);
}

void TreasureItemLootResult::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  ItemID = reader.ReadInt32();
  ItemCategory = reader.ReadInt32();
  ItemCount = reader.ReadInt32();
}

}  // namespace Vellgard
