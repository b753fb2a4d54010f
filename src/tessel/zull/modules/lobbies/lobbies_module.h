/*
 * Holds the master's lobby settings and registries as public data: the lobby factories by string
 * key, the lobbies by number, the limits on creating and joining, and references to the spawner
 * and room modules.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/lobbies/ilobby.h"
#include "tessel/zull/modules/lobbies/ilobby_factory.h"
#include "tessel/zull/modules/rooms/rooms_module.h"
#include "tessel/zull/modules/spawner/spawners_module.h"
#include "tessel/zull/server_module_behaviour.h"

namespace Tessel::MasterServer {

// Settings of the master's lobby module, which runs on the master.
class LobbiesModule : public ServerModuleBehaviour {
 public:
  int32_t CreateLobbiesPermissionLevel = 0;
  Utils::OrderedMap<std::string, std::shared_ptr<ILobbyFactory>> Factories;
  Utils::OrderedMap<int32_t, std::shared_ptr<ILobby>> Lobbies;
  bool DontAllowCreatingIfJoined = true;
  int32_t JoinedLobbiesLimit = 1;
  int32_t nextLobbyId = 0;
  // The type is qualified with its namespace because the member has the same name as its class.
  engine::Ref<MasterServer::SpawnersModule> SpawnersModule;
  engine::Ref<MasterServer::RoomsModule> RoomsModule;
};

}  // namespace Tessel::MasterServer
