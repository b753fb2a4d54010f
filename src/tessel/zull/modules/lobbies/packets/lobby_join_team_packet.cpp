/*
 * Writes and reads a team request as an integer followed by a string. Both methods must keep this
 * order, because the data carries no field names.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_join_team_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void LobbyJoinTeamPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(LobbyId);
  writer.Write(TeamName);
}

void LobbyJoinTeamPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  LobbyId = reader.ReadInt32();
  TeamName = reader.ReadString();
}

}  // namespace Tessel::MasterServer
