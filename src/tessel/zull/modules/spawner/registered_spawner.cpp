/*
 * Queues spawn tasks for one spawner and sends them to it as requests, at most one per UpdateQueue
 * call. A sent task moves from the queue to the set of tasks being spawned, whose size limits how
 * many may be starting at once. The count of running processes is kept apart from both and changes
 * only through the methods in the header. Responses arrive later in callbacks: a failed spawn
 * request aborts its task, and a kill request reports its outcome to the caller.
 */
#include "tessel/zull/modules/spawner/registered_spawner.h"

#include "tessel/logging/logs.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/imsg_dispatcher.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/spawner/packets/kill_spawned_process_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_request_packet.h"
#include "tessel/zull/modules/spawner/spawn_task.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull_create.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;

namespace {

std::string StatusName(ResponseStatus status) {
  // Indexed by the numeric status, so the order must follow the enum's values.
  static const char* const names[] = {
      "Default",         "Success",          "Timeout",      "Error",      "Unauthorized",
      "Invalid",         "Failed",           "NotConnected", "NotHandled", "UnconfirmedAccount",
      "DataServerYield", "NoCharacterFound", "OldVersion"};
  auto value = static_cast<int32_t>(status);
  // A value outside the 13 names, such as -1 or 13, is shown as its number.
  if (value < 0 || value >= static_cast<int32_t>(std::size(names))) return std::to_string(value);
  return names[value];
}

void Send(Networking::IPeer& peer, const Networking::ISerializablePacket& packet, int16_t opCode,
          Networking::ResponseCallback callback) {
  auto message = ZullCreate().Message(opCode, packet);
  peer.SendMessage(*message, std::move(callback), Networking::IMsgDispatcher::DefaultTimeoutSecs,
                   Networking::DeliveryMethod::Reliable);
}

}  // namespace

int32_t RegisteredSpawner::MaxConcurrentRequests = 8;

RegisteredSpawner::RegisteredSpawner(int32_t spawnerId, std::shared_ptr<Networking::IPeer> peer,
                                     SpawnerOptions options)
    : spawnerId_(spawnerId), peer_(std::move(peer)), options_(std::move(options)) {}

// Queued tasks count as taken slots: a limit of 10 with 3 queued and 4 running leaves 3. With
// MaxProcesses 0 the result is no measure of room; CanSpawnAnotherProcess covers that case.
int32_t RegisteredSpawner::CalculateFreeSlotsCount() const {
  return options_.MaxProcesses - static_cast<int32_t>(queue_.size()) - processesRunning_;
}

bool RegisteredSpawner::CanSpawnAnotherProcess() const {
  return options_.MaxProcesses == 0 ||
         static_cast<int32_t>(queue_.size()) + processesRunning_ < options_.MaxProcesses;
}

void RegisteredSpawner::AddTaskToQueue(std::shared_ptr<SpawnTask> task) { queue_.push_back(std::move(task)); }

void RegisteredSpawner::UpdateQueue() {
  // Without a connection the queue stays as it is for a later call.
  if (!peer_ || !peer_->IsConnected()) return;
  // A task aborted while it waited is never sent.
  while (!queue_.empty() && queue_.front()->IsAborted()) queue_.pop_front();
  if (queue_.empty()) return;
  // Tasks that have finished starting are swept out only when the set is full. With 8 in the set
  // and 2 of them done, the sweep leaves 6 and the send goes ahead.
  if (static_cast<int32_t>(beingSpawned_.size()) >= MaxConcurrentRequests) {
    std::erase_if(beingSpawned_,
                  [](const std::shared_ptr<SpawnTask>& task) { return task->IsDoneStartingProcess(); });
    if (static_cast<int32_t>(beingSpawned_.size()) >= MaxConcurrentRequests) return;
  }

  // The task leaves the queue before the send, so the next call takes the one behind it.
  auto task = queue_.front();
  queue_.pop_front();
  beingSpawned_.insert(task);

  SpawnRequestPacket packet;
  packet.SpawnerId = spawnerId_;
  packet.SpawnId = task->SpawnId();
  packet.SpawnCode = task->UniqueCode();
  packet.CustomArgs = task->CustomArgs();
  // Options travel as entries of their own and never name the program to start.
  packet.Properties = task->Properties();
  packet.Properties->Remove(std::string(ZullDictKeys::ExecutablePath));

  // Held weakly, so a pending response does not keep the task alive; if the task is gone by then,
  // a failure is only logged.
  std::weak_ptr<SpawnTask> weakTask = task;
  Send(*peer_, packet, Networking::ZullOpCodes::SpawnRequest,
       [weakTask](ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
         if (status == ResponseStatus::Success) return;
         auto task = weakTask.lock();
         if (task) task->Abort();
         Logs::Error("Spawn request was not handled. Status: " + StatusName(status) + " | " +
                     ReplyText(response, "Unknown Error"));
       });
}

void RegisteredSpawner::SendKillRequest(int32_t spawnId, KillRequestCallback callback) {
  // Without a peer the callback runs before this method returns. Otherwise it runs with the
  // response, and any status but Success counts as not killed.
  if (!peer_) {
    callback(false);
    return;
  }
  KillSpawnedProcessPacket packet;
  packet.SpawnerId = spawnerId_;
  packet.SpawnId = spawnId;
  Send(*peer_, packet, Networking::ZullOpCodes::KillSpawnedProcess,
       [callback = std::move(callback)](ResponseStatus status, const std::shared_ptr<IIncommingMessage>&) {
         callback(status == ResponseStatus::Success);
       });
}

}  // namespace Tessel::MasterServer
