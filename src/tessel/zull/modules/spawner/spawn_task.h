#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/spawner/packets/spawn_finalization_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status.h"

namespace Tessel::MasterServer {

class RegisteredSpawner;

// The master's record of one spawn request, from the queue to a finalized game server or
// to its abort or kill. Made with std::make_shared: kill answers find it weakly.
class SpawnTask : public std::enable_shared_from_this<SpawnTask> {
 public:
  using DoneCallback = std::function<void(SpawnTask& task)>;

  SpawnTask(int32_t spawnId, std::weak_ptr<RegisteredSpawner> spawner,
            Networking::StringDictionary properties, std::string customArgs);

  int32_t SpawnId() const { return spawnId_; }
  std::shared_ptr<RegisteredSpawner> Spawner() const { return spawner_.lock(); }
  const Networking::StringDictionary& Properties() const { return properties_; }
  const std::string& CustomArgs() const { return customArgs_; }
  // The code the spawned process must present: 6 hexadecimal digits.
  const std::string& UniqueCode() const { return uniqueCode_; }
  const std::shared_ptr<SpawnFinalizationPacket>& FinalizationPacket() const { return finalizationPacket_; }
  const std::shared_ptr<Networking::IPeer>& RegisteredPeer() const { return registeredPeer_; }
  const std::shared_ptr<Networking::IPeer>& Requester() const { return requester_; }
  void SetRequester(std::shared_ptr<Networking::IPeer> requester) { requester_ = std::move(requester); }

  SpawnStatus Status() const { return status_; }
  // Raises StatusChanged, also with an unchanged value; a final status runs the done callbacks.
  void SetStatus(SpawnStatus status);
  engine::Event<SpawnStatus>& StatusChanged() { return statusChanged_; }

  bool IsAborted() const { return static_cast<int32_t>(status_) < 0; }
  bool IsProcessStarted() const;
  bool IsDoneStartingProcess() const { return IsAborted() || IsProcessStarted(); }

  void OnProcessStarted();
  void OnRegistered(std::shared_ptr<Networking::IPeer> peer);
  void OnFinalized(std::shared_ptr<SpawnFinalizationPacket> packet);
  void OnProcessKilled();
  // Aborting, then a kill request; the kill answer makes it Aborted.
  void Abort();
  void KillSpawnedProcess();

  // Only the client that asked for the spawn may stop it or read what it produced.
  bool IsRequester(const Networking::IPeer& peer) const { return requester_ && requester_.get() == &peer; }
  // Aborts for the requester; false, and nothing changes, for anyone else.
  bool AbortFor(const Networking::IPeer& peer);
  // The finalization data for the requester; null for anyone else or before finalization.
  std::shared_ptr<SpawnFinalizationPacket> FinalizationPacketFor(const Networking::IPeer& peer) const;

  // Runs once, at the next setting to Finalized or to a negative status.
  SpawnTask& WhenDone(DoneCallback callback);

  std::string ToString() const { return "[SpawnTask: id - " + std::to_string(spawnId_) + "]"; }

 private:
  int32_t spawnId_;
  std::weak_ptr<RegisteredSpawner> spawner_;
  Networking::StringDictionary properties_;
  std::string customArgs_;
  std::string uniqueCode_;
  SpawnStatus status_ = SpawnStatus::None;
  engine::Event<SpawnStatus> statusChanged_;
  std::shared_ptr<SpawnFinalizationPacket> finalizationPacket_;
  std::shared_ptr<Networking::IPeer> registeredPeer_;
  std::shared_ptr<Networking::IPeer> requester_;
  std::vector<DoneCallback> doneCallbacks_;
};

}  // namespace Tessel::MasterServer
