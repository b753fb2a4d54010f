/*
 * Converts a status report to and from two integers, the spawn id and the numeric status.
 */
#include "tessel/zull/modules/spawner/packets/spawn_status_update_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void SpawnStatusUpdatePacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(SpawnId);
  writer.Write(static_cast<int32_t>(Status));
}

void SpawnStatusUpdatePacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  SpawnId = reader.ReadInt32();
  // The cast does not check the number: -3 becomes Killed, while an unlisted 6 is kept as it is.
  Status = static_cast<SpawnStatus>(reader.ReadInt32());
}

}  // namespace Tessel::MasterServer
