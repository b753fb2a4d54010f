/*
 * Declares an aggregate whose constructor fills every service pointer, so callers reach the
 * services through one object.
 */
#pragma once

#include <memory>

#include "tessel/zull/modules/authentication/zull_auth_server.h"
#include "tessel/zull/modules/lobbies/zull_lobbies_server.h"
#include "tessel/zull/modules/profiles/zull_profiles_server.h"
#include "tessel/zull/modules/rooms/zull_rooms_server.h"
#include "tessel/zull/zull_base_client.h"
#include "tessel/zull/zull_db_accessor_factory.h"

namespace Tessel::MasterServer {

// The package's server-side API set on one connection.
class ZullServer : public ZullBaseClient {
 public:
  explicit ZullServer(std::shared_ptr<Networking::IClientSocket> connection);

  // These pointers are shared and public: a caller that copies one keeps that service alive after
  // this object is gone.
  std::shared_ptr<ZullRoomsServer> Rooms;
  std::shared_ptr<ZullDbAccessorFactory> DbAccessors;
  std::shared_ptr<ZullAuthServer> Auth;
  std::shared_ptr<ZullLobbiesServer> Lobbies;
  std::shared_ptr<ZullProfilesServer> Profiles;
};

}  // namespace Tessel::MasterServer
