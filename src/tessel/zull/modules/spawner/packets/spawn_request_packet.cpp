/*
 * Converts a start order to and from binary form: two ids, three strings and a dictionary, in that
 * order and without field names.
 */
#include "tessel/zull/modules/spawner/packets/spawn_request_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void SpawnRequestPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(SpawnerId);
  writer.Write(SpawnId);
  writer.Write(SpawnCode);
  writer.Write(CustomArgs);
  writer.Write(OverrideExePath);
  Networking::SerializationExtensions::WriteDictionary(writer, Properties);
}

// The three strings look alike to the reader, so a changed order would not fail but could, for
// example, put CustomArgs into OverrideExePath.
void SpawnRequestPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  SpawnerId = reader.ReadInt32();
  SpawnId = reader.ReadInt32();
  SpawnCode = reader.ReadString();
  CustomArgs = reader.ReadString();
  OverrideExePath = reader.ReadString();
  Properties = Networking::SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
