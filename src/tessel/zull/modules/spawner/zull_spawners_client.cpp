/*
 * Sends spawn, abort and finalization-data requests to the master and turns the responses into
 * callbacks. Overloads without a connection parameter use the client's own connection. An accepted
 * spawn yields a controller, stored under the spawn id from the response, and later status
 * messages find it by that id. On a missing or closed connection the callback gets "Not connected"
 * before the method returns, so callers must be ready for a callback both during the call and
 * after it.
 */
#include "tessel/zull/modules/spawner/zull_spawners_client.h"

#include "tessel/logging/logs.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/spawner/packets/clients_spawn_request_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status_update_packet.h"
#include "tessel/zull/modules/spawner/spawn_request_controller.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull_create.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::StringDictionary;
using Networking::ZullOpCodes;

ZullSpawnersClient::ZullSpawnersClient(std::shared_ptr<Networking::IClientSocket> connection)
    : ZullBaseClient(std::move(connection)) {}

void ZullSpawnersClient::RequestSpawn(StringDictionary options, std::string region,
                                      ClientSpawnRequestCallback callback) {
  RequestSpawn(std::move(options), std::move(region), std::move(callback), connection_);
}

// The connection given here is also handed to the controller, which uses it for its
// finalization-data requests.
void ZullSpawnersClient::RequestSpawn(StringDictionary options, std::string region,
                                      ClientSpawnRequestCallback callback,
                                      const std::shared_ptr<Networking::IClientSocket>& connection) {
  if (!connection || !connection->IsConnected()) {
    callback(nullptr, "Not connected");
    return;
  }
  ClientsSpawnRequestPacket packet;
  packet.Region = std::move(region);
  // Assigned without a move, because the response handler below still needs the options for the
  // controller.
  packet.Options = options;
  // Weak pointers keep a pending request from holding the client or the socket alive. If no
  // shared_ptr owns the client, this one is empty and the controller could not reach the client.
  std::weak_ptr<ZullSpawnersClient> self = weak_from_this();
  std::weak_ptr<Networking::IClientSocket> weakConnection = connection;
  connection->SendMessage(
      ZullOpCodes::ClientsSpawnRequest, packet,
      [self, weakConnection, options = std::move(options), callback = std::move(callback)](
          ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
        if (status != ResponseStatus::Success) {
          callback(nullptr, ReplyText(response));
          return;
        }
        auto connection = weakConnection.lock();
        if (!connection) return;  // the socket is gone with its handlers
        // The response body is the new spawn id. Constructing the controller also sets the status
        // handler on the connection.
        auto controller =
            std::make_shared<SpawnRequestController>(response->AsInt(), connection, options, self);
        // Stored before the callback runs, so GetRequestController already finds it there. If the
        // client is gone, the caller still gets the controller, but status messages no longer
        // reach it.
        if (auto client = self.lock()) client->localSpawnRequests_[controller->SpawnId()] = controller;
        callback(controller, std::nullopt);
      });
}

void ZullSpawnersClient::AbortSpawn(int32_t spawnId) {
  AbortSpawn(
      spawnId,
      [](bool, const std::optional<std::string>& error) {
        // Only the text decides what is logged; the success flag is ignored.
        if (error) Logs::Error(*error);
      },
      connection_);
}

void ZullSpawnersClient::AbortSpawn(int32_t spawnId, AbortSpawnHandler callback) {
  AbortSpawn(spawnId, std::move(callback), connection_);
}

void ZullSpawnersClient::AbortSpawn(int32_t spawnId, AbortSpawnHandler callback,
                                    const std::shared_ptr<Networking::IClientSocket>& connection) {
  if (!connection || !connection->IsConnected()) {
    callback(false, "Not connected");
    return;
  }
  // The request body is the bare spawn id, and SuccessCallback adapts the handler to the response
  // callback that SendMessage takes.
  connection->SendMessage(ZullOpCodes::AbortSpawnRequest, spawnId,
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

void ZullSpawnersClient::GetFinalizationData(int32_t spawnId, FinalizationDataHandler callback) {
  GetFinalizationData(spawnId, std::move(callback), connection_);
}

// The callback gets either the data or an error text, with the other argument empty.
void ZullSpawnersClient::GetFinalizationData(int32_t spawnId, FinalizationDataHandler callback,
                                             const std::shared_ptr<Networking::IClientSocket>& connection) {
  if (!connection || !connection->IsConnected()) {
    callback(std::nullopt, "Not connected");
    return;
  }
  connection->SendMessage(ZullOpCodes::GetSpawnFinalizationData, spawnId,
                          [callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(std::nullopt, ReplyText(response));
                              return;
                            }
                            // Decoded only after the status check, because an unsuccessful
                            // response is read as text instead.
                            StringDictionary data;
                            Networking::SerializationExtensions::FromBytes(data, response->AsBytes());
                            callback(data, std::nullopt);
                          });
}

std::shared_ptr<SpawnRequestController> ZullSpawnersClient::GetRequestController(int32_t spawnId) const {
  auto it = localSpawnRequests_.find(spawnId);
  return it == localSpawnRequests_.end() ? nullptr : it->second;
}

void ZullSpawnersClient::HandleStatusUpdate(const std::weak_ptr<ZullSpawnersClient>& client,
                                            const std::shared_ptr<IIncommingMessage>& message) {
  SpawnStatusUpdatePacket packet;
  message->Deserialize(packet);
  // The connection's handler can outlive the client; a message that arrives then is dropped.
  auto owner = client.lock();
  if (!owner) return;
  auto controller = owner->GetRequestController(packet.SpawnId);
  // An id without a stored controller is ignored, and its status is not kept for later.
  if (!controller) return;
  // The local shared pointers keep the client and the controller alive while listeners run, even
  // if one of them releases the last other reference.
  controller->OnStatusChange(packet.Status);
}

}  // namespace Tessel::MasterServer
