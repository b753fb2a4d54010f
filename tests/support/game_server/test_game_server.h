#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replication/server.h"
#include "schema/controller_command.h"
#include "schema/replication_state.h"
#include "test_player_token.h"

namespace testsupport {

// A game server over the real replication layer for tests: checks connect tokens, loads
// "Valhalla", makes a player from template 5 for each accepted connection and gives it control,
// runs the command handler the test supplies, and sends results and events.
class TestGameServer {
 public:
  // Returns the refusal reason, or nothing to accept.
  using TokenCheck = std::function<std::optional<std::string>(const TestPlayerToken* token)>;
  using CommandHandler =
      std::function<void(replication::Entity& player, Vellgard::ControllerCommand& command)>;

  explicit TestGameServer(replication::RuntimeSettings settings = {});
  ~TestGameServer();

  void Start();
  uint16_t Port() const { return server_.Port(); }
  replication::Endpoint Endpoint() const { return {"127.0.0.1", Port()}; }
  void Step() { server_.Step(); }
  replication::Server& Runtime() { return server_; }

  void SetTokenCheck(TokenCheck check) { tokenCheck_ = std::move(check); }
  void SetCommandHandler(CommandHandler handler) { handler_ = std::move(handler); }

  const std::vector<std::string>& AcceptedUsers() const { return acceptedUsers_; }
  std::vector<replication::Connection*> Connections() { return server_.Connections(); }
  replication::Entity* PlayerOf(const replication::Connection& connection);
  Vellgard::ReplicationState& StateOf(replication::Entity& player);

  void GiveControl(replication::Connection& connection);
  void TakeControl(replication::Connection& connection);
  void SendCommandEvent(replication::Connection* connection, int code, std::vector<uint8_t> payload);
  bool SendEntityEvent(replication::Entity& player, int eventId);

 private:
  class Listener;
  class PlayerBehaviour;

  void OnConnected(replication::Connection& connection);
  void OnDisconnected(replication::Connection& connection);

  replication::Server server_;
  std::shared_ptr<Listener> listener_;
  TokenCheck tokenCheck_;
  CommandHandler handler_;
  std::vector<std::string> acceptedUsers_;
  struct Player {
    replication::Connection* Owner;
    replication::Entity* Ent;
  };
  std::vector<Player> players_;
};

}  // namespace testsupport
