/*
 * Sends a game server's room requests to the master and keeps the controllers of the rooms
 * registered from this process. The overloads without a connection pass on the client's own one;
 * the others check it, report failure through the callback at once if it is unusable, and
 * otherwise answer from the reply handler. RegisterRoom adds a controller to the process-wide map
 * and DestroyRoom takes it out, while the lookups read that map without asking the master. Reply
 * handlers that need the server hold it weakly, so a late reply can still update the map and run
 * the callback but raises no event.
 */
#include "tessel/zull/modules/rooms/zull_rooms_server.h"

#include "base/slog/log.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/rooms/packets/player_left_room_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_validate_packet.h"
#include "tessel/zull/modules/rooms/packets/save_room_options_packet.h"
#include "tessel/zull/modules/rooms/room_controller.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull_create.h"

namespace Tessel::MasterServer {

using Networking::IClientSocket;
using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;
using Vellgard::Log;
using Vellgard::LogCategory;

namespace {

// Covers a null pointer as well as a closed socket, so callers may pass either.
bool IsConnected(const std::shared_ptr<IClientSocket>& connection) {
  return connection && connection->IsConnected();
}

constexpr const char* kUnknownError = "Unknown Error";

}  // namespace

// The function-local static is built on first use, which avoids depending on the initialization
// order of other statics. Every instance of the class works on this same map.
ZullRoomsServer::RoomMap& ZullRoomsServer::LocalCreatedRooms() {
  static RoomMap rooms;
  return rooms;
}

ZullRoomsServer::ZullRoomsServer(std::shared_ptr<IClientSocket> connection)
    : ZullBaseClient(std::move(connection)) {
  // Rooms registered earlier through another instance can no longer be looked up after this,
  // though their controllers live on wherever else they are held.
  LocalCreatedRooms() = RoomMap();
}

void ZullRoomsServer::RegisterRoom(RoomCreationCallback callback) {
  RegisterRoom(RoomOptions(), std::move(callback), connection_);
}

void ZullRoomsServer::RegisterRoom(const RoomOptions& options, RoomCreationCallback callback) {
  RegisterRoom(options, std::move(callback), connection_);
}

void ZullRoomsServer::RegisterRoom(const RoomOptions& options, RoomCreationCallback callback,
                                   const std::shared_ptr<IClientSocket>& connection) {
  if (!IsConnected(connection)) {
    callback(nullptr, "Not connected");
    return;
  }
  // Filled only when a shared_ptr owns this object. Otherwise the weak pointer is empty, the
  // controller gets no way back to the server and RoomRegistered is not raised.
  std::weak_ptr<ZullRoomsServer> self = weak_from_this();
  // The connection is captured weakly too, because a strong pointer inside a handler that the
  // connection itself holds would keep it alive in a cycle.
  std::weak_ptr<IClientSocket> weakConnection = connection;
  // The options are captured by value, since the caller's reference may no longer be valid when
  // the reply arrives.
  connection->SendMessage(ZullOpCodes::RegisterRoom, options,
                          [self, options, weakConnection, callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response, kUnknownError));
                              return;
                            }
                            // On success the reply's body is the id the master gave the room; it
                            // becomes the key for GetRoomController and DestroyRoom.
                            int32_t roomId = response->AsInt();
                            Log::Info("Registering room with id: " + std::to_string(roomId),
                                      LogCategory::MASTER_SERVER);
                            auto connection = weakConnection.lock();
                            if (!connection) return;  // the socket is gone with its handlers
                            auto controller = RoomController::Create(roomId, connection, options, self);
                            // The map is filled before the callback runs, so a callback that calls
                            // GetRoomController with the new id finds the controller. The event
                            // comes last, and only if the server still exists.
                            LocalCreatedRooms().Set(roomId, controller);
                            callback(controller, std::nullopt);
                            if (auto server = self.lock()) server->roomRegistered_.Invoke(controller);
                          });
}

void ZullRoomsServer::DestroyRoom(int32_t roomId, SuccessCallback callback) {
  DestroyRoom(roomId, std::move(callback), connection_);
}

void ZullRoomsServer::DestroyRoom(int32_t roomId, SuccessCallback callback,
                                  const std::shared_ptr<IClientSocket>& connection) {
  if (!IsConnected(connection)) {
    callback(false, "Not connected");
    return;
  }
  // The handler works on the static map and needs the server just for the event, so a weak pointer
  // is enough.
  std::weak_ptr<ZullRoomsServer> self = weak_from_this();
  connection->SendMessage(ZullOpCodes::DestroyRoom, roomId,
                          [self, roomId, callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            // When the master refuses, the room stays in the map and can still be
                            // looked up.
                            if (status != ResponseStatus::Success) {
                              callback(false, ReplyText(response, kUnknownError));
                              return;
                            }
                            // Find returns a pointer into the map, which must not be used after
                            // Remove. The shared_ptr is therefore copied out first, which also
                            // keeps the controller alive for the event.
                            std::shared_ptr<RoomController> destroyed;
                            if (auto* found = LocalCreatedRooms().Find(roomId)) destroyed = *found;
                            LocalCreatedRooms().Remove(roomId);
                            // Success reports the master's answer, not whether the room was known
                            // here. If the master accepts the end of room 7 but the map has no
                            // entry 7, the callback gets true and RoomDestroyed is not raised.
                            callback(true, std::nullopt);
                            auto server = self.lock();
                            if (destroyed && server) server->roomDestroyed_.Invoke(destroyed);
                          });
}

void ZullRoomsServer::ValidateAccess(int32_t roomId, const std::string& token,
                                     RoomAccessValidateCallback callback) {
  ValidateAccess(roomId, token, std::move(callback), connection_);
}

void ZullRoomsServer::ValidateAccess(int32_t roomId, const std::string& token,
                                     RoomAccessValidateCallback callback,
                                     const std::shared_ptr<IClientSocket>& connection) {
  if (!IsConnected(connection)) {
    callback(nullptr, "Not connected");
    return;
  }
  RoomAccessValidatePacket packet;
  packet.Token = token;
  packet.RoomId = roomId;
  // The handler captures nothing but the callback, so the answer is delivered even if this object
  // is destroyed meanwhile. The map is not consulted either: the master alone decides whether the
  // token fits the room.
  connection->SendMessage(ZullOpCodes::ValidateRoomAccess, packet,
                          [callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response, kUnknownError));
                              return;
                            }
                            auto user = std::make_shared<UsernameAndPeerIdPacket>();
                            response->Deserialize(*user);
                            callback(user, std::nullopt);
                          });
}

void ZullRoomsServer::SaveOptions(int32_t roomId, const RoomOptions& options, SuccessCallback callback) {
  SaveOptions(roomId, options, std::move(callback), connection_);
}

// Sends the new options to the master and changes nothing locally; the room's controller in the
// map is not touched here.
void ZullRoomsServer::SaveOptions(int32_t roomId, const RoomOptions& options, SuccessCallback callback,
                                  const std::shared_ptr<IClientSocket>& connection) {
  if (!IsConnected(connection)) {
    callback(false, "Not connected");
    return;
  }
  SaveRoomOptionsPacket packet;
  packet.RoomId = roomId;
  packet.Options = options;
  // The reply handler is built by ZullCreate from the caller's callback, with the same fallback
  // text as the other requests.
  connection->SendMessage(ZullOpCodes::SaveRoomOptions, packet,
                          ZullCreate().SuccessCallback(std::move(callback), kUnknownError));
}

void ZullRoomsServer::NotifyPlayerLeft(int32_t roomId, int32_t peerId, SuccessCallback callback) {
  NotifyPlayerLeft(roomId, peerId, std::move(callback), connection_);
}

// Reports a missing connection as false without a text, unlike the other requests, so a caller
// cannot tell it from a refusal by the master.
void ZullRoomsServer::NotifyPlayerLeft(int32_t roomId, int32_t peerId, SuccessCallback callback,
                                       const std::shared_ptr<IClientSocket>& connection) {
  if (!IsConnected(connection)) {
    callback(false, std::nullopt);
    return;
  }
  PlayerLeftRoomPacket packet;
  packet.PeerId = peerId;
  packet.RoomId = roomId;
  connection->SendMessage(
      ZullOpCodes::PlayerLeftRoom, packet,
      [callback = std::move(callback)](ResponseStatus status, const std::shared_ptr<IIncommingMessage>&) {
        callback(status == ResponseStatus::Success, std::nullopt);
      });
}

// Finds rooms registered in this process and returns null for any other id. Each lookup also
// writes an info log line, which matters if it is called often.
std::shared_ptr<RoomController> ZullRoomsServer::GetRoomController(int32_t roomId) const {
  Log::Info("ZullRoomServer, GetRoomController: " + std::to_string(roomId), LogCategory::MASTER_SERVER);
  auto* found = LocalCreatedRooms().Find(roomId);
  return found ? *found : nullptr;
}

// Returns a snapshot: later registrations or removals do not change the vector, but the
// controllers in it are shared with the map and stay alive while the vector holds them.
std::vector<std::shared_ptr<RoomController>> ZullRoomsServer::GetLocallyCreatedRooms() const {
  std::vector<std::shared_ptr<RoomController>> rooms;
  for (const auto& [id, controller] : LocalCreatedRooms()) rooms.push_back(controller);
  return rooms;
}

}  // namespace Tessel::MasterServer
