/*
 * Supplies the default entry types for a lobby's members and teams; a derived packet can override
 * either factory to create its own.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"

#include "engine/exception.h"

namespace Tessel::MasterServer {

std::shared_ptr<LobbyMemberData> LobbyDataPacket::CreateLobbyMemberData() {
  return std::make_shared<LobbyMemberData>();
}

std::shared_ptr<LobbyTeamData> LobbyDataPacket::CreateTeamData() { return std::make_shared<LobbyTeamData>(); }

}  // namespace Tessel::MasterServer
