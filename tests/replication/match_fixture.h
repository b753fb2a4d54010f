/*
 * Runs a game server and any number of clients in one thread, and turns what the clients
 * experience into text lines that tests can search. Join adds a client, connects it and steps
 * everything until its player is attached. From then on the runtime calls the player and callback
 * objects, which append to the peer's shared Log. Nothing moves between steps, so a test has to
 * step after an action before it looks for the result.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "replication/client.h"
#include "schema/controller_command.h"
#include "schema/global_event_listener.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"
#include "schema/replication_state.h"
#include "support/game_server/test_game_server.h"

namespace replication::testing {

// What a client peer saw, one line per callback.
struct Recording {
  std::vector<std::string> Lines;
  void Add(std::string line) { Lines.push_back(std::move(line)); }
  bool Has(const std::string& line) const {
    return std::find(Lines.begin(), Lines.end(), line) != Lines.end();
  }
};

// One call of ExecuteCommand as it came in, so tests can tell first runs, repeats and resets
// apart.
struct ExecuteCall {
  uint32_t Sequence;
  bool ResetState;
  bool FirstExecution;
};

// The client side of a player: records its callbacks, predicts a simple movement and
// queues one command per frame while Issue is set.
class ClientPlayer : public Vellgard::EntityEventListenerOf<Vellgard::IReplicationState> {
 public:
  explicit ClientPlayer(Recording& recording) : recording_(recording) {}

  bool Issue = false;
  Vector3 Direction{1.0F, 0.0F, 0.0F};
  Vector3 Position;
  std::vector<ExecuteCall> Calls;

  void Attached() override {
    recording_.Add("Attached");
    auto& state = GetState();
    state.ActiveStats();  // the interface, as game code uses it
    auto& root = GetEntity().GetState();
    // The callbacks read the state when they fire, so a line shows the value current at that
    // moment.
    root.AddCallback("PlayerName", [this] { recording_.Add("PlayerName=" + GetState().PlayerName()); });
    root.AddCallback("ActiveStats.HP", [this] { recording_.Add("HP=" + std::to_string(GetState().ActiveStats().HP())); });
    root.AddCallback("ActiveStats.Kills",
                     [this] { recording_.Add("Kills=" + std::to_string(GetState().ActiveStats().Kills())); });
    root.AddCallback("ActiveStats.Stamina",
                     [this] { recording_.Add("Stamina=" + std::to_string(GetState().ActiveStats().Stamina())); });
    root.AddCallback("ActiveStatusEffectsProxy[]",
                     [this](State&, const std::string& path, const std::vector<int>& indices) {
                       // The element index comes apart from the path, and the line joins the two
                       // with an @.
                       recording_.Add(path + "@" + std::to_string(indices.at(0)));
                     });
  }
  void Detached() override { recording_.Add("Detached"); }
  void ControlGained() override { recording_.Add("ControlGained"); }
  void ControlLost() override { recording_.Add("ControlLost"); }
  void SimulateController() override {
    if (!Issue) {
      return;
    }
    auto command = Vellgard::ControllerCommand::Create();
    command->Input().SetMouseDirection(Direction);
    command->Input().SetIsMoving(true);
    // The command is moved into the queue and must not be touched afterwards.
    GetEntity().QueueInput(std::move(command));
  }
  // Commands build on Position, so their order matters. A reset replaces Position with the stored
  // result and moves nothing. Any other call adds a tenth of the direction and writes the sum back
  // as the result: after a reset to x = 0.5, direction (1,0,0) gives 0.6.
  void ExecuteCommand(Command& command, bool resetState) override {
    auto& cmd = static_cast<Vellgard::ControllerCommand&>(command);
    // Recorded before the branch, so resets are listed too.
    Calls.push_back({command.Sequence(), resetState, command.IsFirstExecution()});
    if (resetState) {
      Position = cmd.Result().MainPosition();
      return;
    }
    const auto d = cmd.Input().MouseDirection();
    Position.x += d.x * 0.1F;
    Position.y += d.y * 0.1F;
    cmd.Result().SetMainPosition(Position);
  }
  void OnEvent(Vellgard::EntityEvent& evnt) override { recording_.Add("EntityEvent=" + std::to_string(evnt.EventID())); }

 private:
  Recording& recording_;
};

class ClientCallbacks : public Vellgard::GlobalEventListener {
 public:
  explicit ClientCallbacks(Recording& recording) : recording_(recording) {}

  void SceneLoadLocalBegin(const std::string& scene) override { recording_.Add("SceneBegin=" + scene); }
  void SceneLoadLocalDone(const std::string& scene) override { recording_.Add("SceneDone=" + scene); }
  void Connected(Connection&) override { recording_.Add("Connected"); }
  void ConnectFailed(const Endpoint&, const ProtocolToken*) override { recording_.Add("ConnectFailed"); }
  void ConnectRefused(const Endpoint&, const ProtocolToken*, const std::string& reason) override {
    recording_.Add("ConnectRefused=" + reason);
  }
  void Disconnected(Connection&) override { recording_.Add("Disconnected"); }
  void OnEvent(Vellgard::GameServerCommandEvent& evnt) override {
    recording_.Add("Command=" + std::to_string(evnt.MessageCode()) + "/" + std::to_string(evnt.BinaryData.size()));
    // Holds the latest event's bytes alone; an earlier payload is overwritten.
    LastPayload = evnt.BinaryData;
  }

  std::vector<uint8_t> LastPayload;

 private:
  Recording& recording_;
};

// Counts what the layer makes and destroys through the pool.
class CountingPool : public DefaultEntityPool {
 public:
  using DefaultEntityPool::DefaultEntityPool;
  // Made minus Destroyed is the number of objects still in use.
  int Made = 0;
  int Destroyed = 0;
  Vector3 LastPosition;
  std::unique_ptr<EntityObject> Instantiate(int32_t id, Vector3 position, Quaternion rotation) override {
    ++Made;
    LastPosition = position;
    return DefaultEntityPool::Instantiate(id, position, rotation);
  }
  void Destroy(std::unique_ptr<EntityObject> object) override {
    ++Destroyed;
    DefaultEntityPool::Destroy(std::move(object));
  }
};

// One client peer with its recorder, pool and player objects.
struct ClientPeer {
  explicit ClientPeer(RuntimeSettings settings = {}) : Runtime(settings) {
    Vellgard::ReplicationEnvironment::Install();
    Runtime.SetSceneTable(Vellgard::ReplicationScenes::Table());
    Runtime.RegisterTokenClass<testsupport::TestPlayerToken>(testsupport::TestPlayerToken::kClassName);
    Callbacks = std::make_shared<ClientCallbacks>(Log);
    Runtime.AddListener(Callbacks);
    Pool = std::make_shared<CountingPool>(Runtime.Templates());
    Runtime.SetEntityPool(Pool);
    Runtime.Templates().Register(Vellgard::ReplicationEntityIds::PlayerControllerServerEntity,
                                 [this](Vector3, Quaternion) {
                                   // The factory ignores position and rotation; CountingPool keeps
                                   // the position it was asked for. The player is remembered by
                                   // raw pointer because ownership leaves with the returned
                                   // object.
                                   auto object = std::make_unique<BasicEntityObject>();
                                   Players.push_back(&object->Add<ClientPlayer>(Log));
                                   return object;
                                 });
  }

  void Connect(const Endpoint& endpoint, const std::string& name, const std::string& secret = "secret") {
    Runtime.Start();
    Runtime.Connect(endpoint, std::make_unique<testsupport::TestPlayerToken>(name, "5fa7dc5df92435a195ee7452", secret));
  }
  // Needs at least one instantiated player, and returns the newest.
  ClientPlayer& Player() { return *Players.back(); }
  Entity* PlayerEntity() {
    auto list = Runtime.Entities();
    return list.empty() ? nullptr : list.front();
  }

  // The runtime goes first: shutting down raises callbacks into the members above it.
  Recording Log;
  std::shared_ptr<ClientCallbacks> Callbacks;
  std::shared_ptr<CountingPool> Pool;
  // Not owned: an entry is usable only while its entity object lives.
  std::vector<ClientPlayer*> Players;
  Client Runtime;
};

// A game server and clients stepped together over loopback UDP.
class MatchFixture : public ::testing::Test {
 protected:
  void SetUp() override { Server.Start(); }

  void StepAll() {
    Server.Step();
    for (auto* c : clients_) {
      c->Runtime.Step();
    }
    // Gives the loopback sockets a moment to deliver before the next round.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Steps until done holds; false after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) {
        return true;
      }
      StepAll();
    }
    return done();
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      StepAll();
    }
  }
  ClientPeer& AddClient(RuntimeSettings settings = {}) {
    owned_.push_back(std::make_unique<ClientPeer>(settings));
    // StepAll walks this list, while owned_ keeps the peers alive. Peers sit behind pointers, so
    // references handed out stay valid when the vectors grow.
    clients_.push_back(owned_.back().get());
    return *owned_.back();
  }
  ClientPeer& Join(const std::string& name) {
    auto& peer = AddClient();
    peer.Connect(Server.Endpoint(), name);
    // The entity is tested first because Player() may not be called while Players is empty.
    EXPECT_TRUE(StepUntil([&] { return peer.PlayerEntity() != nullptr && peer.Player().HasEntity(); }));
    return peer;
  }

  // Declared before the peers, so it is destroyed after them.
  testsupport::TestGameServer Server;

 private:
  std::vector<std::unique_ptr<ClientPeer>> owned_;
  std::vector<ClientPeer*> clients_;
};

}  // namespace replication::testing
