/*
 * Converts a kill order to and from two integers whose position alone tells them apart.
 */
#include "tessel/zull/modules/spawner/packets/kill_spawned_process_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void KillSpawnedProcessPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(SpawnerId);
  writer.Write(SpawnId);
}

// With the reads swapped, spawner 2 and spawn 9 would become spawner 9 and spawn 2.
void KillSpawnedProcessPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  SpawnerId = reader.ReadInt32();
  SpawnId = reader.ReadInt32();
}

}  // namespace Tessel::MasterServer
