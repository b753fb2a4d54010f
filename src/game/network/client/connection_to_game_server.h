#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "replication/client.h"
#include "replication/endpoint.h"
#include "replication/runtime_settings.h"
#include "schema/player_data_token.h"

namespace Vellgard {

// Starts the match client of the replication layer and connects it to the game server with
// the player's connect token. The client and its callbacks live on an object kept across
// scenes, since the game server has the client load the match scene in place of this one.
class ConnectionToGameServer : public engine::Behaviour {
 public:
  // The component created last; null once it is gone.
  static engine::Ref<ConnectionToGameServer> Instance() { return instance_; }

  // Registers, once, the listener types the replication layer makes for itself (the match
  // callbacks on clients, the token class everywhere) and the session's leave hook.
  static void RegisterListeners();
  // The running match client; null before the first connect and after leaving.
  static std::shared_ptr<replication::Client> Runtime();
  // Disconnects and stops the match client.
  static void DisconnectGameServer();

  void ClientConnect(const std::string& serverAddress, int serverPort, const std::string& username,
                     const std::string& userID, const std::string& secretToken);

  // The layer's configured settings; every start takes a copy with its own frame rate and
  // de-jitter delay.
  replication::RuntimeSettings settings;
  // The object each entity template id is built from; every new entity pool gets them.
  std::vector<std::pair<std::int32_t, engine::Ref<engine::GameObject>>> prefabs;

  replication::Endpoint endPoint;
  std::shared_ptr<PlayerDataToken> playerDataToken;

 protected:
  void Awake() override;

 private:
  static inline engine::Ref<ConnectionToGameServer> instance_;
};

}  // namespace Vellgard
