/*
 * Times a server's frame while real clients in the same process talk to it over the loopback
 * address. When a client connects, Spawner creates its entity and hands over control; from then on
 * Driver queues commands on the client and ServerMover carries them out on the server. Setup steps
 * both sides until the clients have control and the first traffic has settled. The measured loop
 * then steps the clients off the clock and times only the server.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "replication/client.h"
#include "replication/server.h"
#include "schema/controller_command.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"
#include "schema/replication_state.h"

namespace {

// Server side of a player: moves by the command's direction and answers with the result.
class ServerMover : public replication::EntityBehaviour {
 public:
  // Neither cast is checked. They hold because Driver queues nothing but ControllerCommand and
  // Spawner creates the entity with the ReplicationState meta.
  void ExecuteCommand(replication::Command& command, bool) override {
    auto& cmd = static_cast<Vellgard::ControllerCommand&>(command);
    auto& state = GetEntity().GetStateAs<Vellgard::ReplicationState>();
    const auto d = cmd.Input().MouseDirection();
    auto p = state.MainTransform().Position();
    // Keeps x in range by jumping to the other side: at 89.9 with a direction of 1, the sum 90.1
    // is over 90 and x becomes -90.
    p.x = p.x + d.x * 0.2F > 90.0F ? -90.0F : p.x + d.x * 0.2F;
    p.y += d.y * 0.2F;
    state.MainTransform().SetPosition(p);
    // Follows the command's sequence number, so the rotation changes with each new command and
    // there is fresh state to send.
    state.SetMainRotation(static_cast<float>(command.Sequence() % 360));
    state.SetIsMoving(cmd.Input().IsMoving());
    cmd.Result().SetMainPosition(p);
    cmd.Result().SetMainRotation(state.MainRotation());
  }
};

class Spawner : public replication::GlobalListener {
 public:
  explicit Spawner(replication::Server& server) : server_(server) {}
  void Connected(replication::Connection& connection) override {
    auto& entity = server_.Instantiate(Vellgard::ReplicationEntityIds::PlayerControllerServerEntity,
                                       Vellgard::ReplicationState_Meta::Instance());
    auto& state = entity.GetStateAs<Vellgard::ReplicationState>();
    state.SetPlayerName("Viking" + std::to_string(connection.ConnectionId()));
    state.ActiveStats().SetHP(100);
    // Control is assigned last, after the name and health are filled in. The benchmark's warm-up
    // waits for the client to see this.
    entity.AssignControl(connection);
  }

 private:
  // Not owned: the server has to outlive this listener's use.
  replication::Server& server_;
};

// Client side: one command a frame.
class Driver : public replication::EntityBehaviour {
 public:
  void SimulateController() override {
    auto command = Vellgard::ControllerCommand::Create();
    command->Input().SetMouseDirection({1.0F, 0.5F, 0.0F});
    command->Input().SetIsMoving(true);
    // The queue takes ownership, so a new command is created on each call.
    GetEntity().QueueInput(std::move(command));
  }
};

// One server frame with range(0) players connected, each sending a command a frame.
void BM_ServerFrame(benchmark::State& st) {
  const int players = static_cast<int>(st.range(0));
  Vellgard::ReplicationEnvironment::Install();
  replication::RuntimeSettings settings;
  settings.MaxConnections = players + 16;
  // Every player comes from 127.0.0.1, all at once, and a loaded machine steps them slowly.
  settings.MaxPendingPerAddress = players;
  settings.ConnectStepTimeoutMs = 60000;
  replication::Server server(settings);
  server.SetSceneTable(Vellgard::ReplicationScenes::Table());
  // Server and clients register the same entity id with different behaviours: here the object gets
  // ServerMover, on the clients it gets Driver.
  server.Templates().Register(Vellgard::ReplicationEntityIds::PlayerControllerServerEntity,
                              [](replication::Vector3, replication::Quaternion) {
                                auto object = std::make_unique<replication::BasicEntityObject>();
                                object->Add<ServerMover>();
                                return object;
                              });
  auto spawner = std::make_shared<Spawner>(server);
  server.AddListener(spawner);
  // Port 0 lets the system pick a free port. The server must therefore be started before the
  // clients ask it for the port to connect to.
  server.Start(0);
  server.LoadScene("Valhalla");

  std::vector<std::unique_ptr<replication::Client>> clients;
  for (int i = 0; i < players; ++i) {
    replication::RuntimeSettings clientSettings;
    clientSettings.ConnectTimeoutMs = 60000;
    auto client = std::make_unique<replication::Client>(clientSettings);
    client->SetSceneTable(Vellgard::ReplicationScenes::Table());
    client->Templates().Register(Vellgard::ReplicationEntityIds::PlayerControllerServerEntity,
                                 [](replication::Vector3, replication::Quaternion) {
                                   auto object = std::make_unique<replication::BasicEntityObject>();
                                   object->Add<Driver>();
                                   return object;
                                 });
    client->Start();
    client->Connect({"127.0.0.1", server.Port()});
    clients.push_back(std::move(client));
  }
  auto stepClients = [&] {
    for (auto& c : clients) {
      c->Step();
    }
  };
  // A client with no entities yet also counts as lacking control, since none_of is true for an
  // empty list.
  auto allControl = [&] {
    for (auto& c : clients) {
      auto entities = c->Entities();
      if (std::none_of(entities.begin(), entities.end(),
                       [](replication::Entity* e) { return e->HasControl(); })) {
        return false;
      }
    }
    return true;
  };
  // The limit keeps a client that never gets control from hanging the run; after 3000 rounds the
  // benchmark goes on regardless.
  for (int i = 0; i < 3000 && !allControl(); ++i) {
    server.Step();
    stepClients();
  }
  // Another 90 rounds, three seconds at 30 frames a second, let the burst of joining traffic die
  // down before bytes are counted.
  for (int i = 0; i < 90; ++i) {
    server.Step();
    stepClients();
  }
  // The total includes the setup's traffic, so it is noted here and subtracted after the loop.
  const uint64_t sentBefore = server.GetTransport().TotalSentBytes();
  int64_t frames = 0;
  for (auto _ : st) {
    stepClients();
    const auto start = std::chrono::steady_clock::now();
    server.Step();
    const auto end = std::chrono::steady_clock::now();
    // UseManualTime below makes the library use this value, which leaves the clients' share of the
    // iteration out of the result.
    st.SetIterationTime(std::chrono::duration<double>(end - start).count());
    ++frames;
  }
  // Game time at 30 frames a second, not time elapsed: 900 frames count as 30 seconds however fast
  // they ran. With 10 players, 3,000,000 bytes sent would give 10,000 per second for each.
  const double seconds = static_cast<double>(frames) / 30.0;
  const double sent = static_cast<double>(server.GetTransport().TotalSentBytes() - sentBefore);
  st.counters["players"] = static_cast<double>(server.Entities().size());
  st.counters["bytes_per_s_per_client"] = sent / players / seconds;
  for (auto& c : clients) {
    c->Shutdown();
  }
  server.Shutdown();
}

BENCHMARK(BM_ServerFrame)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(900);

}  // namespace
