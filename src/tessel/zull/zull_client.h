/*
 * Groups the module clients in one object; the constructor builds them all on the connection it is
 * given, and callers reach them through the public pointers.
 */
#pragma once

#include <memory>

#include "tessel/zull/modules/authentication/zull_auth_client.h"
#include "tessel/zull/modules/lobbies/zull_lobbies_client.h"
#include "tessel/zull/modules/matchmaker/zull_matchmaker_client.h"
#include "tessel/zull/modules/profiles/zull_profiles_client.h"
#include "tessel/zull/modules/rooms/zull_rooms_client.h"
#include "tessel/zull/modules/spawner/zull_spawners_client.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// The package's client API set on one connection.
class ZullClient : public ZullBaseClient {
 public:
  // The inherited ChangeConnection works on this object's own handlers and does not touch the
  // members below.
  explicit ZullClient(std::shared_ptr<Networking::IClientSocket> connection);

  // Assigning another object here does not change the pointer already handed to Lobbies.
  std::shared_ptr<ZullRoomsClient> Rooms;
  std::shared_ptr<ZullSpawnersClient> Spawners;
  std::shared_ptr<ZullMatchmakerClient> Matchmaker;
  std::shared_ptr<ZullAuthClient> Auth;
  std::shared_ptr<ZullLobbiesClient> Lobbies;
  std::shared_ptr<ZullProfilesClient> Profiles;
};

}  // namespace Tessel::MasterServer
