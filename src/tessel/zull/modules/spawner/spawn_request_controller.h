#pragma once

#include <cstdint>
#include <memory>

#include "engine/event.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/spawner/packets/spawn_status.h"
#include "tessel/zull/modules/spawner/zull_spawners_client.h"

namespace Tessel::MasterServer {

// One spawn request the master accepted; its status is whatever the master last reported.
class SpawnRequestController {
 public:
  // Made by the spawners client only; registers the shared status handler on the connection.
  SpawnRequestController(int32_t spawnId, std::shared_ptr<Networking::IClientSocket> connection,
                         Networking::StringDictionary spawnOptions, std::weak_ptr<ZullSpawnersClient> client);

  int32_t SpawnId() const { return spawnId_; }
  SpawnStatus Status() const { return status_; }
  const Networking::StringDictionary& SpawnOptions() const { return spawnOptions_; }
  engine::Event<SpawnStatus>& StatusChanged() { return statusChanged_; }

  // Aborting changes nothing here; the master's status messages do.
  void Abort();
  void Abort(ZullSpawnersClient::AbortSpawnHandler handler);
  void GetFinalizationData(ZullSpawnersClient::FinalizationDataHandler handler);
  void GetCompletionData(ZullSpawnersClient::FinalizationDataHandler handler) {
    GetFinalizationData(std::move(handler));
  }

  // The master reported a status.
  void OnStatusChange(SpawnStatus status);

 private:
  int32_t spawnId_;
  std::shared_ptr<Networking::IClientSocket> connection_;
  Networking::StringDictionary spawnOptions_;
  std::weak_ptr<ZullSpawnersClient> client_;
  SpawnStatus status_ = SpawnStatus::None;
  engine::Event<SpawnStatus> statusChanged_;
};

}  // namespace Tessel::MasterServer
