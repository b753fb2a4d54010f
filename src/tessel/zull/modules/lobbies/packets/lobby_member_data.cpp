/*
 * Writes and reads one member, with the property dictionary ahead of the flag and the two strings.
 * This is not the declaration order, so a new field needs the same place in both methods.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_member_data.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void LobbyMemberData::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  SerializationExtensions::WriteDictionary(writer, Properties);
  writer.Write(IsReady);
  writer.Write(Username);
  writer.Write(Team);
}

void LobbyMemberData::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Properties = SerializationExtensions::ReadDictionary(reader);
  IsReady = reader.ReadBoolean();
  Username = reader.ReadString();
  Team = reader.ReadString();
}

}  // namespace Tessel::MasterServer
