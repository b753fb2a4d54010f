/*
 * Hands the same connection to the base and to each module client.
 */
#include "tessel/zull/zull_client.h"

namespace Tessel::MasterServer {

ZullClient::ZullClient(std::shared_ptr<Networking::IClientSocket> connection) : ZullBaseClient(connection) {
  Rooms = std::make_shared<ZullRoomsClient>(connection);
  Spawners = std::make_shared<ZullSpawnersClient>(connection);
  Matchmaker = std::make_shared<ZullMatchmakerClient>(connection);
  Auth = std::make_shared<ZullAuthClient>(connection);
  // Rooms must already be built, because its pointer is passed on here and would otherwise be
  // null.
  Lobbies = std::make_shared<ZullLobbiesClient>(connection, Rooms);
  Profiles = std::make_shared<ZullProfilesClient>(connection);
}

}  // namespace Tessel::MasterServer
