/*
 * Writes and reads the eight equipment slots as consecutive 32-bit item ids. A slot is known only
 * by its position, so an empty one is still written as 0 to keep the later slots in place.
 */
#include "game/network/data_packets/inventory_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void InventoryDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Hair);
  writer.Write(Beard);
  writer.Write(Helmet);
  writer.Write(Torso);
  writer.Write(Shoulders);
  writer.Write(MainWeapon);
  writer.Write(OffHandWeapon);
  writer.Write(Amulet);
}

// The third value read is always the helmet, whatever number ITEM_TYPE gives it.
void InventoryDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Hair = reader.ReadInt32();
  Beard = reader.ReadInt32();
  Helmet = reader.ReadInt32();
  Torso = reader.ReadInt32();
  Shoulders = reader.ReadInt32();
  MainWeapon = reader.ReadInt32();
  OffHandWeapon = reader.ReadInt32();
  Amulet = reader.ReadInt32();
}

}  // namespace Vellgard
