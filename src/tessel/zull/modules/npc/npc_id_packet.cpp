/*
 * Writes and reads one int32 id, which is all the packet holds, so the two methods must mirror
 * each other.
 */
#include "tessel/zull/modules/npc/npc_id_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void NPCIDPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const { writer.Write(ObjectID); }

void NPCIDPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) { ObjectID = reader.ReadInt32(); }

}  // namespace Tessel::MasterServer
