#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

class SpawnRequestController;

// (controller, none) or (null, text).
using ClientSpawnRequestCallback = std::function<void(
    const std::shared_ptr<SpawnRequestController>& controller, const std::optional<std::string>& error)>;

// Asks a master server to start a game-server process and keeps a controller per accepted
// request, which the master's status messages update. Made with std::make_shared: the
// controllers and the status handler refer back to it weakly.
class ZullSpawnersClient final : public ZullBaseClient,
                                 public std::enable_shared_from_this<ZullSpawnersClient> {
 public:
  using AbortSpawnHandler = std::function<void(bool isSuccessful, const std::optional<std::string>& error)>;
  using FinalizationDataHandler = std::function<void(const std::optional<Networking::StringDictionary>& data,
                                                     const std::optional<std::string>& error)>;

  explicit ZullSpawnersClient(std::shared_ptr<Networking::IClientSocket> connection);

  void RequestSpawn(Networking::StringDictionary options, std::string region,
                    ClientSpawnRequestCallback callback);
  void RequestSpawn(Networking::StringDictionary options, std::string region,
                    ClientSpawnRequestCallback callback,
                    const std::shared_ptr<Networking::IClientSocket>& connection);

  // Logs a failure and does nothing else.
  void AbortSpawn(int32_t spawnId);
  void AbortSpawn(int32_t spawnId, AbortSpawnHandler callback);
  void AbortSpawn(int32_t spawnId, AbortSpawnHandler callback,
                  const std::shared_ptr<Networking::IClientSocket>& connection);

  void GetFinalizationData(int32_t spawnId, FinalizationDataHandler callback);
  void GetFinalizationData(int32_t spawnId, FinalizationDataHandler callback,
                           const std::shared_ptr<Networking::IClientSocket>& connection);

  // The local controller of the spawn id, or null.
  std::shared_ptr<SpawnRequestController> GetRequestController(int32_t spawnId) const;

  // The status handler every controller sets on its connection.
  static void HandleStatusUpdate(const std::weak_ptr<ZullSpawnersClient>& client,
                                 const std::shared_ptr<Networking::IIncommingMessage>& message);

 private:
  // Never shrinks: a controller lives as long as this client.
  std::unordered_map<int32_t, std::shared_ptr<SpawnRequestController>> localSpawnRequests_;
};

}  // namespace Tessel::MasterServer
