/*
 * Hands the id list to the shared list helpers in both directions.
 */
#include "game/network/root_master_server/id_list_packet.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

void IDListPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  Tessel::Utils::RecordFields::WriteList(writer, Items);
}

// Items is not cleared first, so a packet read twice holds the ids of both reads.
void IDListPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Tessel::Utils::RecordFields::ReadList(reader, Items);
}

}  // namespace Vellgard
