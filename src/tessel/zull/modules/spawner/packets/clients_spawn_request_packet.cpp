/*
 * Puts a client's spawn request into binary form and back, the region first and then the options
 * dictionary.
 */
#include "tessel/zull/modules/spawner/packets/clients_spawn_request_packet.h"

#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

void ClientsSpawnRequestPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Region);
  Networking::SerializationExtensions::WriteDictionary(writer, Options);
}

// Reads in the writer's order, since nothing written here marks where the dictionary begins.
void ClientsSpawnRequestPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Region = reader.ReadString();
  Options = Networking::SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
