#include "test_game_server.h"

#include <algorithm>

#include "replication/connect_request.h"
#include "replication/global_listener.h"
#include "schema/entity_event.h"
#include "schema/game_server_command_event.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"

namespace testsupport {

class TestGameServer::Listener : public replication::GlobalListener {
 public:
  explicit Listener(TestGameServer& owner) : owner_(owner) {}

  void ConnectRequest(replication::ConnectRequest& request) override {
    if (!owner_.tokenCheck_) {
      return;
    }
    const auto* token = dynamic_cast<const TestPlayerToken*>(request.Token());
    if (auto reason = owner_.tokenCheck_(token)) {
      request.Refuse(*reason);
    }
  }
  void Connected(replication::Connection& connection) override { owner_.OnConnected(connection); }
  void Disconnected(replication::Connection& connection) override { owner_.OnDisconnected(connection); }

 private:
  TestGameServer& owner_;
};

class TestGameServer::PlayerBehaviour : public replication::EntityBehaviour {
 public:
  explicit PlayerBehaviour(TestGameServer& owner) : owner_(owner) {}

  void ExecuteCommand(replication::Command& command, bool resetState) override {
    (void)resetState;
    if (owner_.handler_) {
      owner_.handler_(GetEntity(), static_cast<Vellgard::ControllerCommand&>(command));
    }
  }

 private:
  TestGameServer& owner_;
};

TestGameServer::TestGameServer(replication::RuntimeSettings settings)
    : server_(settings), listener_(std::make_shared<Listener>(*this)) {
  Vellgard::ReplicationEnvironment::Install();
  server_.SetSceneTable(Vellgard::ReplicationScenes::Table());
  server_.RegisterTokenClass<TestPlayerToken>(TestPlayerToken::kClassName);
  server_.AddListener(listener_);
  server_.Templates().Register(Vellgard::ReplicationEntityIds::PlayerControllerServerEntity,
                               [this](replication::Vector3, replication::Quaternion) {
                                 auto object = std::make_unique<replication::BasicEntityObject>();
                                 object->Name = "ServerPlayer";
                                 object->Add<PlayerBehaviour>(*this);
                                 return object;
                               });
}

TestGameServer::~TestGameServer() { server_.Shutdown(); }

void TestGameServer::Start() {
  server_.Start(0);
  server_.LoadScene("Valhalla");
}

replication::Entity* TestGameServer::PlayerOf(const replication::Connection& connection) {
  for (auto& p : players_) {
    if (p.Owner == &connection) {
      return p.Ent;
    }
  }
  return nullptr;
}

Vellgard::ReplicationState& TestGameServer::StateOf(replication::Entity& player) {
  return player.GetStateAs<Vellgard::ReplicationState>();
}

void TestGameServer::OnConnected(replication::Connection& connection) {
  const auto* token = dynamic_cast<const TestPlayerToken*>(connection.ConnectToken());
  acceptedUsers_.push_back(token != nullptr ? token->Username : std::string());
  auto& entity = server_.Instantiate(Vellgard::ReplicationEntityIds::PlayerControllerServerEntity,
                                     Vellgard::ReplicationState_Meta::Instance(), {1.0F, 2.0F, 0.0F});
  auto& state = StateOf(entity);
  state.SetPlayerName(token != nullptr ? token->Username : std::string("Viking"));
  state.ActiveStats().SetHP(100);
  state.ActiveStats().SetMaxHP(100);
  players_.push_back(Player{&connection, &entity});
  entity.AssignControl(connection);
}

void TestGameServer::OnDisconnected(replication::Connection& connection) {
  for (auto& p : players_) {
    if (p.Owner == &connection) {
      server_.Destroy(*p.Ent);
    }
  }
  std::erase_if(players_, [&](const Player& p) { return p.Owner == &connection; });
}

void TestGameServer::GiveControl(replication::Connection& connection) {
  if (auto* player = PlayerOf(connection)) {
    player->AssignControl(connection);
  }
}

void TestGameServer::TakeControl(replication::Connection& connection) {
  if (auto* player = PlayerOf(connection)) {
    player->RevokeControl();
  }
}

void TestGameServer::SendCommandEvent(replication::Connection* connection, int code,
                                      std::vector<uint8_t> payload) {
  replication::Runtime::CurrentScope scope(server_);
  auto* event = connection != nullptr ? Vellgard::GameServerCommandEvent::Create(*connection)
                                      : Vellgard::GameServerCommandEvent::Create();
  event->SetMessageCode(code);
  event->BinaryData = std::move(payload);
  event->Send();
}

bool TestGameServer::SendEntityEvent(replication::Entity& player, int eventId) {
  return Vellgard::EntityEvent::Post(&player, eventId);
}

}  // namespace testsupport
