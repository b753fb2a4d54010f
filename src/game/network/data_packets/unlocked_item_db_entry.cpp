/*
 * Stores one owned item as four integers, read back in the order they were written. An entry left
 * at its defaults goes out as 0, 0, 1, 1.
 */
#include "game/network/data_packets/unlocked_item_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void UnlockedItemDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(ItemType);
  writer.Write(ItemID);
  writer.Write(Count);
  writer.Write(Level);
}

void UnlockedItemDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  ItemType = reader.ReadInt32();
  ItemID = reader.ReadInt32();
  Count = reader.ReadInt32();
  Level = reader.ReadInt32();
}

}  // namespace Vellgard
