/*
 * Converts finalization data to and from binary form, led by the id of the spawn it belongs to.
 */
#include "tessel/zull/modules/spawner/packets/spawn_finalization_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void SpawnFinalizationPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(SpawnId);
  Networking::SerializationExtensions::WriteDictionary(writer, FinalizationData);
}

// Replaces both members, so data held before the read does not mix with the new dictionary.
void SpawnFinalizationPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  SpawnId = reader.ReadInt32();
  FinalizationData = Networking::SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
