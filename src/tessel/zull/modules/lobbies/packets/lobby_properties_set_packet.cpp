/*
 * Writes and reads a lobby id followed by a dictionary. The dictionary goes through the shared
 * serialization helpers in both directions, so its layout is decided there.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_properties_set_packet.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void LobbyPropertiesSetPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(LobbyId);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

void LobbyPropertiesSetPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  LobbyId = reader.ReadInt32();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
