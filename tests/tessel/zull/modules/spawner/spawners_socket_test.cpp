/*
 * Drives ZullSpawnersClient over ClientSocketWs connections against a small master kept in the
 * test. One connection plays the spawner, one the client that asks for spawns and one a client
 * with no claim on them. A request travels from client to master, waits in the spawner's queue
 * until a test calls UpdateQueue, and comes back to the client as status messages that its
 * SpawnRequestController records. Tests reach into the master's tasks to play the spawned process,
 * then pump the sockets until the effect shows on the client.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/socket_fixture.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/spawner/packets/clients_spawn_request_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_request_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status_update_packet.h"
#include "tessel/zull/modules/spawner/registered_spawner.h"
#include "tessel/zull/modules/spawner/spawn_request_controller.h"
#include "tessel/zull/modules/spawner/spawn_task.h"
#include "tessel/zull/modules/spawner/zull_spawners_client.h"

namespace Tessel::MasterServer {
namespace {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::StringDictionary;
using Networking::ZullOpCodes;

// The master's side of client spawn requests over RegisteredSpawner and SpawnTask: every
// status change of a task goes to the peer that asked for it.
class SpawnMaster {
 public:
  // Fills the fixture's handler table by op code. The lambdas hold a raw this, so the master must
  // stay at its address for as long as messages can still be delivered.
  explicit SpawnMaster(support::SocketFixture::Handlers& handlers) {
    handlers[ZullOpCodes::RegisterSpawner] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      SpawnerOptions options;
      message->Deserialize(options);
      // The id 1 is fixed and is also what the reply carries. A later registration would replace
      // this spawner for new tasks.
      spawner = std::make_shared<RegisteredSpawner>(1, message->Peer(), options);
      message->Respond(1, ResponseStatus::Success);
    };
    handlers[ZullOpCodes::ClientsSpawnRequest] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      ClientsSpawnRequestPacket request;
      message->Deserialize(request);
      // A spawner must have registered by now, because the task is built on it; SetUp waits for
      // that. Missing options become an empty dictionary. Ids count up from 100, so the first
      // request in a test gets 100.
      auto task = std::make_shared<SpawnTask>(nextSpawnId++, spawner,
                                              request.Options.value_or(StringDictionary{}), "");
      task->SetRequester(message->Peer());
      // The subscription holds the peer weakly, so it does not keep a closed connection alive, and
      // a status change after the peer is gone is dropped. It copies the id instead of capturing
      // the task, since a task whose own handler list held it would never be freed.
      std::weak_ptr<Networking::IPeer> requester = message->Peer();
      task->StatusChanged().AddPermanent([requester, id = task->SpawnId()](SpawnStatus status) {
        auto peer = requester.lock();
        if (!peer) return;
        SpawnStatusUpdatePacket update;
        update.SpawnId = id;
        update.Status = status;
        peer->SendMessage(*Networking::MessageHelper::Create(ZullOpCodes::SpawnRequestStatusChange, update),
                          Networking::DeliveryMethod::Reliable);
      });
      // The order of these steps matters. The task is stored and its id answered before the first
      // status change, because the client drops reports for ids it has no controller for. Were
      // InQueue sent ahead of the response, the client would miss it.
      tasks[task->SpawnId()] = task;
      message->Respond(task->SpawnId(), ResponseStatus::Success);
      task->SetStatus(SpawnStatus::InQueue);
      // This leaves the task waiting; the order reaches the spawner socket when a test calls
      // UpdateQueue.
      spawner->AddTaskToQueue(task);
    };
    handlers[ZullOpCodes::AbortSpawnRequest] = [this](const std::shared_ptr<IIncommingMessage>& message) {
      auto it = tasks.find(message->AsInt());
      // An unknown id and a peer that may not abort get the same answer. The end() test must come
      // first, as it guards the dereference.
      if (it == tasks.end() || !it->second->AbortFor(*message->Peer())) {
        message->Respond("You may not abort this spawn request", ResponseStatus::Unauthorized);
        return;
      }
      message->Respond(ResponseStatus::Success);
    };
    handlers[ZullOpCodes::GetSpawnFinalizationData] =
        [this](const std::shared_ptr<IIncommingMessage>& message) {
          auto it = tasks.find(message->AsInt());
          // Null covers both an unknown id and a peer the task refuses, so the reply does not tell
          // the two apart.
          auto packet = it == tasks.end() ? nullptr : it->second->FinalizationPacketFor(*message->Peer());
          if (!packet) {
            message->Respond("No finalization data for you", ResponseStatus::Unauthorized);
            return;
          }
          // FinalizationData is dereferenced here, so a packet handed to OnFinalized must have it
          // set.
          message->Respond(Networking::SerializationExtensions::ToBytes(*packet->FinalizationData),
                           ResponseStatus::Success);
        };
  }

  // Null until the RegisterSpawner message has been handled.
  std::shared_ptr<RegisteredSpawner> spawner;
  // Keyed by spawn id. Entries are not erased, so a test can still reach a task after it was
  // aborted or finalized.
  std::unordered_map<int32_t, std::shared_ptr<SpawnTask>> tasks;
  int32_t nextSpawnId = 100;
};

// Sets up the spawner connection and two client connections, and records what the spawner was told
// to do. Its helpers turn callback calls into blocking ones by pumping until the callback has run.
class SpawnLoopback : public support::SocketFixture {
 protected:
  void SetUp() override {
    // Both order handlers are in place before the spawner registers, so no order can arrive
    // without one.
    spawnerSocket->SetHandler(ZullOpCodes::SpawnRequest,
                              [this](const std::shared_ptr<IIncommingMessage>& message) {
                                SpawnRequestPacket order;
                                message->Deserialize(order);
                                started.push_back(order.SpawnId);
                                message->Respond(ResponseStatus::Success);
                              });
    spawnerSocket->SetHandler(ZullOpCodes::KillSpawnedProcess,
                              [this](const std::shared_ptr<IIncommingMessage>& message) {
                                ++kills;
                                message->Respond(ResponseStatus::Success);
                              });
    spawnerSocket->SendMessage(ZullOpCodes::RegisterSpawner, SpawnerOptions(),
                               [](ResponseStatus, const std::shared_ptr<IIncommingMessage>&) {});
    // Waits for the master's own state, as the registration reply is ignored. A spawn request
    // handled any earlier would find no spawner to queue on.
    ASSERT_TRUE(Pump([&] { return master.spawner != nullptr; }));
  }

  // Returns what the callback delivered, which is null if the request failed or was not answered
  // in time, so callers assert on it before use.
  std::shared_ptr<SpawnRequestController> Request(ZullSpawnersClient& client) {
    std::shared_ptr<SpawnRequestController> controller;
    bool done = false;
    client.RequestSpawn(
        StringDictionary{{"zull.mapName", "Isle"}}, "",
        [&](const std::shared_ptr<SpawnRequestController>& c, const std::optional<std::string>&) {
          controller = c;
          done = true;
        });
    EXPECT_TRUE(Pump([&] { return done; }));
    return controller;
  }

  struct Result {
    // Empty until the callback has run, which lets Pump tell an unanswered abort from a refused
    // one, where ok holds false.
    std::optional<bool> ok;
    std::optional<std::string> error;
  };
  Result Abort(ZullSpawnersClient& client, int32_t spawnId) {
    Result result;
    client.AbortSpawn(spawnId, [&](bool ok, const std::optional<std::string>& e) { result = {ok, e}; });
    EXPECT_TRUE(Pump([&] { return result.ok.has_value(); }));
    return result;
  }

  // Members are built in declaration order, so the master has filled the handler table before the
  // first Connected() call below it.
  SpawnMaster master{handlers};
  std::shared_ptr<Networking::ClientSocketWs> spawnerSocket = Connected();
  std::shared_ptr<ZullSpawnersClient> owner = std::make_shared<ZullSpawnersClient>(Connected());
  std::shared_ptr<ZullSpawnersClient> stranger = std::make_shared<ZullSpawnersClient>(Connected());
  // Spawn ids in the order the spawner received them.
  std::vector<int32_t> started;
  int kills = 0;
};

TEST_F(SpawnLoopback, QueuedRequestFollowsTheMastersStatusesToItsFinalizationData) {
  auto controller = Request(*owner);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->SpawnId(), 100);
  EXPECT_EQ(owner->GetRequestController(100), controller);
  EXPECT_EQ(controller->SpawnOptions(), (StringDictionary{{"zull.mapName", "Isle"}}));
  // InQueue is awaited before subscribing, so the list of seen statuses starts with the change
  // that follows it.
  ASSERT_TRUE(Pump([&] { return controller->Status() == SpawnStatus::InQueue; }));
  std::vector<SpawnStatus> seen;
  controller->StatusChanged().AddPermanent([&](SpawnStatus s) { seen.push_back(s); });

  master.spawner->UpdateQueue();
  ASSERT_TRUE(Pump([&] { return !started.empty(); }));
  EXPECT_EQ(started, std::vector<int32_t>{100});
  auto task = master.tasks.at(100);
  // From here the test stands in for the spawned process by calling the task directly; the client
  // learns of it through the status messages alone.
  task->OnProcessStarted();
  task->OnRegistered(nullptr);
  auto finalization = std::make_shared<SpawnFinalizationPacket>();
  finalization->FinalizationData = StringDictionary{{"zull.roomId", "4"}, {"zull.roomPsw", "pw"}};
  task->OnFinalized(finalization);
  ASSERT_TRUE(Pump([&] { return controller->Status() == SpawnStatus::Finalized; }));
  // The comparison is exact, so a status that is skipped, repeated or out of order fails it.
  EXPECT_EQ(seen, (std::vector<SpawnStatus>{SpawnStatus::WaitingForProcess, SpawnStatus::ProcessRegistered,
                                            SpawnStatus::Finalized}));

  struct Data {
    std::optional<StringDictionary> data;
    std::optional<std::string> error;
    // A separate flag is needed because a refusal leaves data empty, which would look the same as
    // no answer yet.
    bool done = false;
  };
  Data mine, theirs;
  controller->GetFinalizationData(
      [&](const std::optional<StringDictionary>& d, const std::optional<std::string>& e) {
        mine = {d, e, true};
      });
  stranger->GetFinalizationData(
      100, [&](const std::optional<StringDictionary>& d, const std::optional<std::string>& e) {
        theirs = {d, e, true};
      });
  ASSERT_TRUE(Pump([&] { return mine.done && theirs.done; }));
  EXPECT_EQ(mine.data, finalization->FinalizationData);
  EXPECT_FALSE(theirs.data);
  EXPECT_EQ(theirs.error, "No finalization data for you");
}

TEST_F(SpawnLoopback, OnlyTheOwnerAbortsAndAnAbortedQueuedSpawnIsNeverStarted) {
  auto controller = Request(*owner);
  ASSERT_TRUE(controller);
  ASSERT_TRUE(Pump([&] { return controller->Status() == SpawnStatus::InQueue; }));

  Result refused = Abort(*stranger, controller->SpawnId());
  EXPECT_EQ(refused.ok, false);
  EXPECT_EQ(refused.error, "You may not abort this spawn request");
  // A status that should not come cannot be waited for, so the sockets are given a little time in
  // which a wrong one would show up.
  PumpGameTime(0.1);
  EXPECT_EQ(controller->Status(), SpawnStatus::InQueue);

  Result accepted;
  controller->Abort([&](bool ok, const std::optional<std::string>& e) { accepted = {ok, e}; });
  ASSERT_TRUE(Pump([&] { return accepted.ok.has_value(); }));
  EXPECT_EQ(accepted.ok, true);
  // The new status travels as its own message besides the abort's reply, so it gets its own wait.
  ASSERT_TRUE(Pump([&] { return controller->Status() == SpawnStatus::Aborted; }));
  // The spawner is sent one kill order even though this spawn was still queued and no process had
  // been started for it.
  EXPECT_EQ(kills, 1);

  master.spawner->UpdateQueue();
  PumpGameTime(0.2);
  EXPECT_TRUE(started.empty()) << "the aborted spawn left the queue unsent";
}

TEST_F(SpawnLoopback, StatusForAnUnknownSpawnIdChangesNothing) {
  auto controller = Request(*owner);
  ASSERT_TRUE(controller);
  ASSERT_TRUE(Pump([&] { return controller->Status() == SpawnStatus::InQueue; }));
  // This task is not put into the master's map and no client asked for 555. Its handler sends to
  // the owner of spawn 100, who has no controller for that id.
  auto orphan = std::make_shared<SpawnTask>(555, master.spawner, StringDictionary{}, "");
  orphan->StatusChanged().AddPermanent([requester = master.tasks.at(100)->Requester()](SpawnStatus status) {
    SpawnStatusUpdatePacket update;
    update.SpawnId = 555;
    update.Status = status;
    requester->SendMessage(*Networking::MessageHelper::Create(ZullOpCodes::SpawnRequestStatusChange, update),
                           Networking::DeliveryMethod::Reliable);
  });
  // The unknown report is sent first and a known one second over the same peer. Once
  // StartingProcess shows, the Killed report has already gone by, so the checks after it need no
  // further delay.
  orphan->SetStatus(SpawnStatus::Killed);
  master.tasks.at(100)->SetStatus(SpawnStatus::StartingProcess);
  ASSERT_TRUE(Pump([&] { return controller->Status() == SpawnStatus::StartingProcess; }))
      << "the report that came after the unknown one arrived";
  EXPECT_FALSE(owner->GetRequestController(555));
}

TEST_F(SpawnLoopback, DisconnectedClientAnswersAtOnce) {
  // This socket was never connected. There is no pumping in this test, so the three callbacks must
  // run before their calls return.
  ZullSpawnersClient offline(std::make_shared<Networking::ClientSocketWs>());
  std::optional<std::string> requestError, abortError, dataError;
  offline.RequestSpawn(
      {}, "", [&](const std::shared_ptr<SpawnRequestController>&, const std::optional<std::string>& e) {
        requestError = e;
      });
  offline.AbortSpawn(1, [&](bool, const std::optional<std::string>& e) { abortError = e; });
  offline.GetFinalizationData(
      1, [&](const std::optional<StringDictionary>&, const std::optional<std::string>& e) { dataError = e; });
  EXPECT_EQ(requestError, "Not connected");
  EXPECT_EQ(abortError, "Not connected");
  EXPECT_EQ(dataError, "Not connected");
}

}  // namespace
}  // namespace Tessel::MasterServer
