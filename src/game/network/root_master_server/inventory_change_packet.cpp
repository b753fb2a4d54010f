#include "game/network/root_master_server/inventory_change_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void InventoryChangePacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(ItemType);
  writer.Write(ItemID);
}

void InventoryChangePacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  ItemType = reader.ReadInt32();
  ItemID = reader.ReadInt32();
}

}  // namespace Vellgard
