/*
 * Converts a process's registration to and from binary form, the spawn id followed by its code.
 */
#include "tessel/zull/modules/spawner/packets/register_spawned_process_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void RegisterSpawnedProcessPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(SpawnId);
  writer.Write(SpawnCode);
}

// The integer must be read first, or its bytes would be taken for the string.
void RegisterSpawnedProcessPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  SpawnId = reader.ReadInt32();
  SpawnCode = reader.ReadString();
}

}  // namespace Tessel::MasterServer
