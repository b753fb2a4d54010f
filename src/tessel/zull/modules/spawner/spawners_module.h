#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "tessel/networking/ipeer.h"
#include "tessel/zull/server_module_behaviour.h"

namespace Tessel::MasterServer {

class SpawnTask;

// Settings of the master's spawners module, which runs on the master.
class SpawnersModule : public ServerModuleBehaviour {
 public:
  using SpawnedProcessRegistrationHandler = std::function<void(
      const std::shared_ptr<SpawnTask>& task, const std::shared_ptr<Networking::IPeer>& peer)>;

  int32_t CreateSpawnerPermissionLevel = 0;
  float QueueUpdateFrequency = 0.1f;
  bool EnableClientSpawnRequests = true;
};

}  // namespace Tessel::MasterServer
