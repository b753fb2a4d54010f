/*
 * Follows spawn tasks through their statuses and checks how a RegisteredSpawner queues and sends
 * them. The spawner talks to a RecordingPeer, which stores sent messages and lets a test choose
 * the answer, so no socket or process is involved. A task sent by UpdateQueue moves on through its
 * On... events, and Abort or a refused order sends a kill request whose answer ends the task. The
 * fixture records each status change of the tasks it makes.
 */
#include "tessel/zull/modules/spawner/spawn_task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/rooms/recording_peer.h"
#include "tessel/zull/modules/spawner/packets/kill_spawned_process_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_request_packet.h"
#include "tessel/zull/modules/spawner/registered_spawner.h"

namespace Tessel::MasterServer {
namespace {

using Networking::ResponseStatus;
using Networking::StringDictionary;
using Networking::ZullOpCodes;
using Testing::RecordingPeer;

// A spawner on a recording peer and the statuses its tasks go through.
class SpawnTaskTest : public ::testing::Test {
 protected:
  // Makes a task on the shared spawner and logs its status changes in statuses. Tasks of one test
  // share that list, so a test that compares it must clear it first.
  std::shared_ptr<SpawnTask> Task(int32_t id, StringDictionary properties = {}) {
    auto task = std::make_shared<SpawnTask>(id, spawner, std::move(properties), "-batch");
    task->StatusChanged().AddPermanent([this](SpawnStatus status) { statuses.push_back(status); });
    return task;
  }
  // Makes a spawner with id 3 on the shared peer. Spawners made here have separate queues, but
  // their messages land in the same sent list.
  std::shared_ptr<RegisteredSpawner> MakeSpawner(int32_t maxProcesses) {
    SpawnerOptions options;
    options.MaxProcesses = maxProcesses;
    return std::make_shared<RegisteredSpawner>(3, peer, options);
  }

  std::vector<SpawnStatus> statuses;
  // Declared before spawner, whose initializer passes this peer on.
  std::shared_ptr<RecordingPeer> peer = std::make_shared<RecordingPeer>();
  std::shared_ptr<RegisteredSpawner> spawner = MakeSpawner(0);
};

TEST_F(SpawnTaskTest, EventsMoveAlongTheRoadOnlyFromEarlierStatuses) {
  struct Row {
    std::string name;
    SpawnStatus from;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*event)(SpawnTask&);
    SpawnStatus expected;
  };
  const Row rows[] = {
      {"started from queue", SpawnStatus::InQueue, [](SpawnTask& t) { t.OnProcessStarted(); },
       SpawnStatus::WaitingForProcess},
      {"started twice", SpawnStatus::WaitingForProcess, [](SpawnTask& t) { t.OnProcessStarted(); },
       SpawnStatus::WaitingForProcess},
      {"registered", SpawnStatus::WaitingForProcess, [](SpawnTask& t) { t.OnRegistered(nullptr); },
       SpawnStatus::ProcessRegistered},
      {"finalized", SpawnStatus::ProcessRegistered, [](SpawnTask& t) { t.OnFinalized(nullptr); },
       SpawnStatus::Finalized},
      {"finalized while aborting", SpawnStatus::Aborting, [](SpawnTask& t) { t.OnFinalized(nullptr); },
       SpawnStatus::Aborting},
      {"started after abort", SpawnStatus::Aborted, [](SpawnTask& t) { t.OnProcessStarted(); },
       SpawnStatus::Aborted},
      {"killed from anywhere", SpawnStatus::Finalized, [](SpawnTask& t) { t.OnProcessKilled(); },
       SpawnStatus::Killed},
  };
  for (const auto& row : rows) {
    auto task = Task(1);
    // SetStatus puts the task straight into the starting status, so a row need not walk through
    // the earlier ones.
    task->SetStatus(row.from);
    row.event(*task);
    EXPECT_EQ(task->Status(), row.expected) << row.name;
  }
  auto task = Task(1);
  auto packet = std::make_shared<SpawnFinalizationPacket>();
  // Aborting lets no finalization through, yet the packet must still be stored for later readers.
  task->SetStatus(SpawnStatus::Aborting);
  task->OnFinalized(packet);
  EXPECT_EQ(task->FinalizationPacket(), packet) << "kept even when the status stays";
}

TEST_F(SpawnTaskTest, AbortSendsAKillAndTheAnswerEndsItAtAborted) {
  // A failed kill ends the task just as a successful one does, so a task can't hang in Aborting
  // because the spawner refused.
  for (ResponseStatus answer : {ResponseStatus::Success, ResponseStatus::Failed}) {
    // Emptied each round so that index 0 is the kill request of the current task.
    peer->sent.clear();
    statuses.clear();
    auto task = Task(7);
    task->SetStatus(SpawnStatus::InQueue);
    task->Abort();
    EXPECT_EQ(task->Status(), SpawnStatus::Aborting);
    ASSERT_EQ(peer->sent.size(), 1u);
    EXPECT_EQ(peer->sent[0]->OpCode(), ZullOpCodes::KillSpawnedProcess);
    KillSpawnedProcessPacket kill;
    peer->sent[0]->Deserialize(kill);
    EXPECT_EQ(kill.SpawnerId, 3);
    EXPECT_EQ(kill.SpawnId, 7);
    peer->Answer(0, answer);
    EXPECT_EQ(task->Status(), SpawnStatus::Aborted);
    EXPECT_EQ(statuses,
              (std::vector<SpawnStatus>{SpawnStatus::InQueue, SpawnStatus::Aborting, SpawnStatus::Aborted}));
    // Aborted does not block another Abort: the task goes back to Aborting and a second kill is
    // sent. A finalized task, below, ignores the call.
    task->Abort();
    EXPECT_EQ(task->Status(), SpawnStatus::Aborting) << "an aborted task can be aborted again";
    EXPECT_EQ(peer->sent.size(), 2u);
  }
  auto finished = Task(8);
  finished->SetStatus(SpawnStatus::Finalized);
  finished->Abort();
  EXPECT_EQ(finished->Status(), SpawnStatus::Finalized);
}

TEST_F(SpawnTaskTest, DoneCallbacksRunOnceAtTheEnd) {
  auto task = Task(1);
  std::vector<std::string> calls;
  // WhenDone returns the task, so calls can be chained, and the callbacks run in the order they
  // were added.
  task->WhenDone([&](SpawnTask&) { calls.push_back("a"); }).WhenDone([&](SpawnTask&) {
    calls.push_back("b");
  });
  task->SetStatus(SpawnStatus::ProcessRegistered);
  EXPECT_TRUE(calls.empty());
  task->SetStatus(SpawnStatus::Finalized);
  // Killed is also an end, but the callbacks already ran at Finalized and must not run again.
  task->SetStatus(SpawnStatus::Killed);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SpawnTaskTest, OnlyTheRequesterMayAbortOrReadTheFinalization) {
  auto owner = std::make_shared<RecordingPeer>();
  auto other = std::make_shared<RecordingPeer>();
  auto task = Task(1);
  task->SetRequester(owner);
  task->OnFinalized(std::make_shared<SpawnFinalizationPacket>());
  EXPECT_FALSE(task->FinalizationPacketFor(*other));
  EXPECT_TRUE(task->FinalizationPacketFor(*owner));
  // Sets a status that Abort acts on, whatever OnFinalized left behind, so that a refusal below
  // can come just from the wrong requester.
  task->SetStatus(SpawnStatus::InQueue);
  EXPECT_FALSE(task->AbortFor(*other));
  EXPECT_EQ(task->Status(), SpawnStatus::InQueue);
  // This is the spawner's peer: a refused abort must not send it a kill request.
  EXPECT_TRUE(peer->sent.empty());
  EXPECT_TRUE(task->AbortFor(*owner));
  EXPECT_EQ(task->Status(), SpawnStatus::Aborting);
  auto unowned = Task(2);
  EXPECT_FALSE(unowned->AbortFor(*owner)) << "a task the master made for itself has no requester";
}

TEST_F(SpawnTaskTest, SpawnerCapacity) {
  // A limit of 0 means no limit, not a spawner that can start nothing.
  EXPECT_TRUE(MakeSpawner(0)->CanSpawnAnotherProcess());
  auto limited = MakeSpawner(2);
  limited->OnProcessStarted();
  EXPECT_TRUE(limited->CanSpawnAnotherProcess());
  // Queued tasks use up slots too: a limit of 2, less one running and one queued, leaves 0.
  limited->AddTaskToQueue(Task(1));
  EXPECT_FALSE(limited->CanSpawnAnotherProcess());
  EXPECT_EQ(limited->CalculateFreeSlotsCount(), 0);
  // The reported count replaces the old one: 2 - 4 running - 1 queued = -3. The result may be
  // negative, so callers can't treat it as unsigned.
  limited->UpdateProcessesCount(4);
  EXPECT_EQ(limited->CalculateFreeSlotsCount(), -3);
}

TEST_F(SpawnTaskTest, QueueSendsOneLiveTaskPerUpdateWithoutTheExecutableOption) {
  auto aborted = Task(1);
  aborted->SetStatus(SpawnStatus::Aborted);
  // The map name must arrive unchanged, odd characters included, while the executable path must be
  // removed from the properties and must not reappear as OverrideExePath.
  auto live = Task(2, StringDictionary{{"zull.exePath", "/bin/sh"}, {"zull.mapName", "Isle; rm -rf /"}});
  auto next = Task(3);
  for (const auto& t : {aborted, live, next}) spawner->AddTaskToQueue(t);

  // A single update drops the aborted task, sends the live one and leaves the third waiting.
  spawner->UpdateQueue();
  ASSERT_EQ(peer->sent.size(), 1u);
  EXPECT_EQ(peer->sent[0]->OpCode(), ZullOpCodes::SpawnRequest);
  SpawnRequestPacket order;
  peer->sent[0]->Deserialize(order);
  EXPECT_EQ(order.SpawnId, 2) << "the aborted task is never sent";
  EXPECT_EQ(order.SpawnerId, 3);
  EXPECT_EQ(order.SpawnCode, live->UniqueCode());
  EXPECT_EQ(order.SpawnCode.size(), 6u);
  EXPECT_EQ(order.CustomArgs, "-batch");
  EXPECT_EQ(order.OverrideExePath, "");
  EXPECT_EQ(order.Properties, (StringDictionary{{"zull.mapName", "Isle; rm -rf /"}}));
  EXPECT_EQ(spawner->QueuedTasks(), 1u);

  // Refusing the order starts the abort path, so a kill request follows as the second message.
  peer->Answer(0, ResponseStatus::NotHandled);
  EXPECT_EQ(live->Status(), SpawnStatus::Aborting) << "a refused order aborts the task";
  ASSERT_EQ(peer->sent.size(), 2u);
  EXPECT_EQ(peer->sent[1]->OpCode(), ZullOpCodes::KillSpawnedProcess);

  // With the peer gone, an update neither sends nor discards the waiting task, which can go out
  // after a reconnect.
  peer->connected = false;
  spawner->UpdateQueue();
  EXPECT_EQ(peer->sent.size(), 2u);
  EXPECT_EQ(spawner->QueuedTasks(), 1u) << "a disconnected spawner keeps its queue";
}

TEST_F(SpawnTaskTest, QueueHoldsBackWhileTooManyProcessesAreStarting) {
  for (int32_t id = 1; id <= RegisteredSpawner::MaxConcurrentRequests + 1; ++id)
    spawner->AddTaskToQueue(Task(id));
  // One update sends at most one task, so there are as many updates as tasks. The peer never
  // answers and no process starts, so the orders stay pending and the last update has to hold its
  // task back.
  for (int32_t i = 0; i < RegisteredSpawner::MaxConcurrentRequests + 1; ++i) spawner->UpdateQueue();
  EXPECT_EQ(peer->sent.size(), static_cast<std::size_t>(RegisteredSpawner::MaxConcurrentRequests));
  EXPECT_EQ(spawner->QueuedTasks(), 1u);
}

}  // namespace
}  // namespace Tessel::MasterServer
