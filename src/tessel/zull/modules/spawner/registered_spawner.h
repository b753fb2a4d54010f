#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "tessel/networking/ipeer.h"
#include "tessel/zull/modules/spawner/packets/spawner_options.h"

namespace Tessel::MasterServer {

class SpawnTask;

// The master's record of one spawner: its queue of spawn tasks and how many processes it
// runs. Made with std::make_shared: its tasks refer to it weakly.
class RegisteredSpawner : public std::enable_shared_from_this<RegisteredSpawner> {
 public:
  using KillRequestCallback = std::function<void(bool isKilled)>;

  // At most this many tasks may be starting their processes at once.
  static int32_t MaxConcurrentRequests;

  RegisteredSpawner(int32_t spawnerId, std::shared_ptr<Networking::IPeer> peer, SpawnerOptions options);

  int32_t SpawnerId() const { return spawnerId_; }
  const std::shared_ptr<Networking::IPeer>& Peer() const { return peer_; }
  const SpawnerOptions& Options() const { return options_; }
  int32_t ProcessesRunning() const { return processesRunning_; }
  std::size_t QueuedTasks() const { return queue_.size(); }
  std::size_t TasksBeingSpawned() const { return beingSpawned_.size(); }

  // Negative when the spawner is over its limit.
  int32_t CalculateFreeSlotsCount() const;
  bool CanSpawnAnotherProcess() const;
  void AddTaskToQueue(std::shared_ptr<SpawnTask> task);
  // Sends the first queued task that is not aborted, when the spawner has room for it.
  void UpdateQueue();
  void SendKillRequest(int32_t spawnId, KillRequestCallback callback);
  void UpdateProcessesCount(int32_t count) { processesRunning_ = count; }
  void OnProcessStarted() { ++processesRunning_; }
  void OnProcessKilled() { --processesRunning_; }

 private:
  int32_t spawnerId_;
  std::shared_ptr<Networking::IPeer> peer_;
  SpawnerOptions options_;
  std::deque<std::shared_ptr<SpawnTask>> queue_;
  std::set<std::shared_ptr<SpawnTask>> beingSpawned_;
  int32_t processesRunning_ = 0;
};

}  // namespace Tessel::MasterServer
