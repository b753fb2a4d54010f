/*
 * Forwards abort and data requests for one spawn to the spawners client, and passes reported
 * statuses on to listeners. The client is held weakly, so once it is gone these calls do nothing
 * and their handlers are not run. Statuses come the other way: the connection's handler gives each
 * message to the client, which finds the controller by spawn id and calls OnStatusChange.
 */
#include "tessel/zull/modules/spawner/spawn_request_controller.h"

#include "tessel/networking/zull_op_codes.h"

namespace Tessel::MasterServer {

SpawnRequestController::SpawnRequestController(int32_t spawnId,
                                               std::shared_ptr<Networking::IClientSocket> connection,
                                               Networking::StringDictionary spawnOptions,
                                               std::weak_ptr<ZullSpawnersClient> client)
    : spawnId_(spawnId),
      connection_(std::move(connection)),
      spawnOptions_(std::move(spawnOptions)),
      client_(std::move(client)) {
  // One handler serves every controller of the client; each new controller sets it again.
  connection_->SetHandler(Networking::ZullOpCodes::SpawnRequestStatusChange,
                          [client = client_](const std::shared_ptr<Networking::IIncommingMessage>& message) {
                            // Uses the client and not this controller, so the handler does not
                            // depend on this controller's lifetime.
                            ZullSpawnersClient::HandleStatusUpdate(client, message);
                          });
}

void SpawnRequestController::Abort() {
  if (auto client = client_.lock()) client->AbortSpawn(spawnId_);
}

void SpawnRequestController::Abort(ZullSpawnersClient::AbortSpawnHandler handler) {
  if (auto client = client_.lock()) client->AbortSpawn(spawnId_, std::move(handler));
}

void SpawnRequestController::GetFinalizationData(ZullSpawnersClient::FinalizationDataHandler handler) {
  if (auto client = client_.lock()) client->GetFinalizationData(spawnId_, std::move(handler), connection_);
}

void SpawnRequestController::OnStatusChange(SpawnStatus status) {
  // Stored before the event, so a listener that reads Status() sees the new value.
  status_ = status;
  statusChanged_.Invoke(status);
}

}  // namespace Tessel::MasterServer
