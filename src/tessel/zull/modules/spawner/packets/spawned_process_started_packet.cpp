/*
 * Converts the report of a started process to and from binary form: two integers, then the command
 * line arguments.
 */
#include "tessel/zull/modules/spawner/packets/spawned_process_started_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void SpawnedProcessStartedPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(SpawnId);
  writer.Write(ProcessId);
  writer.Write(CmdArgs);
}

// SpawnId comes before ProcessId on both sides; a swap would exchange them silently.
void SpawnedProcessStartedPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  SpawnId = reader.ReadInt32();
  ProcessId = reader.ReadInt32();
  CmdArgs = reader.ReadString();
}

}  // namespace Tessel::MasterServer
