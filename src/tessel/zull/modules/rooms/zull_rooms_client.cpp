/*
 * Sends room access requests to a master server and hands out the grant that comes back. The
 * shorter GetAccess overloads fill in defaults for what the caller leaves out and end in the
 * overload that takes a connection, which does the sending. Its reply handler reaches the client's
 * shared state through a weak pointer, so the caller's callback gets its answer even if the client
 * is gone by then, while storing the access and raising the event are skipped.
 */
#include "tessel/zull/modules/rooms/zull_rooms_client.h"

#include "tessel/demos/common/room_connector.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/rooms/packets/room_access_request_packet.h"
#include "tessel/zull/reply_text.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::StringDictionary;
using Networking::ZullOpCodes;

ZullRoomsClient::ZullRoomsClient(std::shared_ptr<Networking::IClientSocket> connection)
    : ZullBaseClient(std::move(connection)) {}

void ZullRoomsClient::GetAccess(int32_t roomId, RoomAccessCallback callback) {
  GetAccess(roomId, std::move(callback), "", StringDictionary(), connection_);
}

void ZullRoomsClient::GetAccess(int32_t roomId, std::string password, RoomAccessCallback callback) {
  GetAccess(roomId, std::move(callback), std::move(password), StringDictionary(), connection_);
}

// Same request as the overload above; just the order of password and callback differs.
void ZullRoomsClient::GetAccess(int32_t roomId, RoomAccessCallback callback, std::string password) {
  GetAccess(roomId, std::move(callback), std::move(password), StringDictionary(), connection_);
}

void ZullRoomsClient::GetAccess(int32_t roomId, RoomAccessCallback callback, StringDictionary properties) {
  GetAccess(roomId, std::move(callback), "", std::move(properties), connection_);
}

void ZullRoomsClient::GetAccess(int32_t roomId, RoomAccessCallback callback, std::string password,
                                StringDictionary properties) {
  GetAccess(roomId, std::move(callback), std::move(password), std::move(properties), connection_);
}

void ZullRoomsClient::GetAccess(int32_t roomId, RoomAccessCallback callback, std::string password,
                                StringDictionary properties,
                                const std::shared_ptr<Networking::IClientSocket>& connection) {
  // With no usable connection the callback runs before GetAccess returns, so a caller must not
  // hold a lock or half-built state that the callback needs.
  if (!connection || !connection->IsConnected()) {
    callback(nullptr, "Not connected");
    return;
  }
  RoomAccessRequestPacket packet;
  packet.RoomId = roomId;
  packet.Password = std::move(password);
  packet.Properties = std::move(properties);
  // Captured weakly so that a pending request does not keep the state alive after the client is
  // destroyed.
  std::weak_ptr<State> state = state_;
  connection->SendMessage(ZullOpCodes::GetRoomAccess, packet,
                          [state, callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            // A refused request leaves the last received access as it was and
                            // raises no event.
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response, "Unknown Error"));
                              return;
                            }
                            auto access = std::make_shared<RoomAccessPacket>();
                            response->Deserialize(*access);
                            // Locked once and held to the end of the handler, so the event is
                            // still there to invoke if the callback destroys the client. The
                            // access is stored before the callback runs, so a callback that reads
                            // LastReceivedAccess sees the new grant.
                            auto owner = state.lock();
                            if (owner) owner->lastReceivedAccess = access;
                            callback(access, std::nullopt);
                            if (owner) owner->accessReceived.Invoke(access);
                            // The caller's callback has run by the time the game connection starts.
                            if (RoomConnector::Instance()) RoomConnector::Connect(access);
                          });
}

// Takes the store-and-raise path alone: no request is sent, no GetAccess callback runs and the
// room connector is not started.
void ZullRoomsClient::TriggerAccessReceivedEvent(const std::shared_ptr<RoomAccessPacket>& access) {
  state_->Receive(access);
}

// Stores before raising, so event handlers that read the last access find the one they were called
// with.
void ZullRoomsClient::State::Receive(const std::shared_ptr<RoomAccessPacket>& access) {
  lastReceivedAccess = access;
  accessReceived.Invoke(access);
}

}  // namespace Tessel::MasterServer
