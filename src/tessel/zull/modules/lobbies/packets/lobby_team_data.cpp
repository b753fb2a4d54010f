/*
 * Writes and reads one team as a name, two integers and a dictionary. The integers look alike on
 * the wire, so changing their order in one method alone would silently swap the limits.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_team_data.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void LobbyTeamData::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Name);
  writer.Write(MinPlayers);
  writer.Write(MaxPlayers);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

void LobbyTeamData::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Name = reader.ReadString();
  MinPlayers = reader.ReadInt32();
  MaxPlayers = reader.ReadInt32();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
