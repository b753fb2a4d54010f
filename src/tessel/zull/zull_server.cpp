/*
 * Builds the facade by handing one shared connection to the base client and to four service
 * objects; the accessor factory is made without it.
 */
#include "tessel/zull/zull_server.h"

namespace Tessel::MasterServer {

ZullServer::ZullServer(std::shared_ptr<Networking::IClientSocket> connection) : ZullBaseClient(connection) {
  DbAccessors = std::make_shared<ZullDbAccessorFactory>();
  Rooms = std::make_shared<ZullRoomsServer>(connection);
  Auth = std::make_shared<ZullAuthServer>(connection);
  Lobbies = std::make_shared<ZullLobbiesServer>(connection);
  Profiles = std::make_shared<ZullProfilesServer>(connection);
}

}  // namespace Tessel::MasterServer
