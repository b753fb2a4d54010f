/*
 * Runs the game server's side of a room. Create hooks a controller to its connection; an access
 * check from the master is then routed by room id, through the rooms server, to a controller,
 * handed to an access provider and answered once. Changes go the other way: Destroy, SaveOptions,
 * ValidateAccess and PlayerLeft pass their request to the rooms server. That server is held
 * weakly, so each of them has to lock it first and deal with its absence.
 */
#include "tessel/zull/modules/rooms/room_controller.h"

#include <charconv>

#include "engine/console.h"
#include "base/slog/log.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/guid.h"
#include "tessel/zull/modules/rooms/packets/room_access_provide_check_packet.h"
#include "tessel/zull/modules/rooms/zull_rooms_server.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Vellgard::Log;
using Vellgard::LogCategory;

namespace {

// Gives the shortest text that reads back as the same float, so 5 becomes "5" and not "5.000000".
// The buffer has room to spare for that form.
std::string NumberText(float value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

std::shared_ptr<RoomController> RoomController::Create(int32_t roomId,
                                                       std::shared_ptr<Networking::IClientSocket> connection,
                                                       RoomOptions options,
                                                       std::weak_ptr<ZullRoomsServer> roomsServer) {
  // SaveOptions later calls weak_from_this, which gives an empty pointer unless a shared_ptr owns
  // the controller.
  auto controller = std::make_shared<RoomController>(roomId, std::move(connection), std::move(options),
                                                     std::move(roomsServer));
  // The controller owns the connection, so a strong reference in the connection's handler could
  // keep both alive in a cycle.
  std::weak_ptr<RoomController> receiver = controller;
  controller->connection_->SetHandler(Networking::ZullOpCodes::ProvideRoomAccessCheck,
                                      [receiver](const std::shared_ptr<IIncommingMessage>& message) {
                                        HandleProvideRoomAccessCheck(receiver, message);
                                      });
  return controller;
}

RoomController::RoomController(int32_t roomId, std::shared_ptr<Networking::IClientSocket> connection,
                               RoomOptions options, std::weak_ptr<ZullRoomsServer> roomsServer)
    : connection_(std::move(connection)),
      roomId_(roomId),
      options_(std::move(options)),
      roomsServer_(std::move(roomsServer)) {}

void RoomController::HandleProvideRoomAccessCheck(const std::weak_ptr<RoomController>& receiver,
                                                  const std::shared_ptr<IIncommingMessage>& message) {
  Log::Info("RoomController: HandleProvideRoomAccessCheck");
  RoomAccessProvideCheckPacket packet;
  message->Deserialize(packet);

  // The controller that set the handler only leads to the rooms server. The one that answers is
  // chosen by the room id in the packet, since a later controller on the same connection replaces
  // the handler for all of them.
  auto server = receiver.lock() ? receiver.lock()->roomsServer_.lock() : nullptr;
  auto controller = server ? server->GetRoomController(packet.RoomId) : nullptr;
  if (!controller) {
    // NotHandled marks a room unknown here, apart from Failed for a provider's refusal and Timeout
    // for a late one.
    message->Respond("There's no room controller with room id " + std::to_string(packet.RoomId),
                     ResponseStatus::NotHandled);
    return;
  }

  // A copy, so replacing the provider while it runs does not destroy the function being called.
  RoomAccessProvider provider = controller->accessProvider_;
  if (!provider) {
    engine::Console::Error("_accessProvider = null");
    auto fallback = receiver.lock();
    if (!fallback) fallback = controller;
    provider = [fallback](const UsernameAndPeerIdPacket& requester, RoomAccessProviderCallback giveAccess) {
      fallback->DefaultAccessProvider(requester, giveAccess);
    };
  }

  UsernameAndPeerIdPacket requester;
  requester.PeerId = packet.PeerId;
  requester.Username = packet.Username;

  // Whichever of the provider and the time-out comes first answers; the other is ignored.
  auto answered = std::make_shared<bool>(false);
  // The callback shares ownership of the flag and the message, so a provider may keep it and
  // answer after this method has returned. Later calls to it are ignored.
  provider(requester, [answered, message](const std::shared_ptr<RoomAccessPacket>& access,
                                          const std::optional<std::string>& error) {
    if (*answered) return;
    *answered = true;
    if (access) {
      message->Respond(*access, ResponseStatus::Success);
      return;
    }
    engine::Console::Error("Access not provided.");
    // A refusal without a text is still answered, with an empty one.
    message->Respond(error.value_or(""), ResponseStatus::Failed);
  });

  // Read once, so the wait and the number in the log agree even if the setting changes meanwhile.
  float timeout = server->AccessProviderTimeout;
  Networking::BTimer::AfterSeconds(timeout, [answered, message, timeout] {
    if (*answered) return;
    *answered = true;
    message->Respond("Timed out", ResponseStatus::Timeout);
    Log::Error("Access provider took longer than " + NumberText(timeout) +
                   " seconds to provide access. If it's intended, increase the threshold at "
                   "Zull.Server.Rooms.AccessProviderTimeout",
               LogCategory::MASTER_SERVER);
  });
}

// Answers before it returns, so the time-out finds the flag already set. Scene id, tick rate and
// delay keep the packet's defaults of -1, 0 and 0.
void RoomController::DefaultAccessProvider(const UsernameAndPeerIdPacket&,
                                           const RoomAccessProviderCallback& giveAccess) {
  Log::Error("DefaultAccessProvider");
  auto access = std::make_shared<RoomAccessPacket>();
  access->RoomIp = options_.RoomIp;
  access->RoomPort = options_.RoomPort;
  access->Properties = options_.Properties;
  access->RoomId = roomId_;
  access->Token = Guid::NewText();
  giveAccess(access, std::nullopt);
}

void RoomController::Destroy() {
  // Copied out so that the log line does not need the controller, which may be gone when the
  // result comes.
  int32_t roomId = roomId_;
  Destroy([roomId](bool isSuccessful, const std::optional<std::string>& error) {
    if (isSuccessful) {
      Log::Info("Unregistered room successfully: " + std::to_string(roomId), LogCategory::NETWORK);
    } else {
      Log::Error(error.value_or(""), LogCategory::NETWORK);
    }
  });
}

void RoomController::Destroy(SuccessCallback callback) {
  auto server = roomsServer_.lock();
  // Without a rooms server the callback runs at once, before this method returns.
  if (!server) {
    callback(false, "Not connected");
    return;
  }
  server->DestroyRoom(roomId_, std::move(callback), connection_);
}

// Sends the current options as they stand, which suits a caller that has edited them through
// Options().
void RoomController::SaveOptions() { SaveOptions(RoomOptions(options_)); }

void RoomController::SaveOptions(const RoomOptions& options) {
  int32_t roomId = roomId_;
  SaveOptions(options, [roomId](bool isSuccessful, const std::optional<std::string>& error) {
    if (isSuccessful) {
      Log::Info("Room " + std::to_string(roomId) + " options changed successfully",
                LogCategory::MASTER_SERVER);
    } else {
      Log::Error(error.value_or(""), LogCategory::MASTER_SERVER);
    }
  });
}

void RoomController::SaveOptions(const RoomOptions& options, SuccessCallback callback) {
  auto server = roomsServer_.lock();
  if (!server) {
    callback(false, "Not connected");
    return;
  }
  // With a weak reference the result still reaches the callback after the controller is gone; only
  // the update of its options is skipped.
  std::weak_ptr<RoomController> self = weak_from_this();
  server->SaveOptions(
      roomId_, options,
      [self, options, callback = std::move(callback)](bool isSuccessful,
                                                      const std::optional<std::string>& error) {
        auto controller = self.lock();
        // The new options are taken over only after a success, so a refusal leaves the old ones in
        // place.
        if (isSuccessful && controller) controller->options_ = options;
        callback(isSuccessful, error);
      },
      connection_);
}

// Sends the token together with this room's id and hands the callback on unchanged, so the rooms
// server reports the result to it directly.
void RoomController::ValidateAccess(const std::string& token, RoomAccessValidateCallback callback) {
  auto server = roomsServer_.lock();
  if (!server) {
    callback(nullptr, "Not connected");
    return;
  }
  server->ValidateAccess(roomId_, token, std::move(callback), connection_);
}

void RoomController::PlayerLeft(int32_t peerId) {
  auto server = roomsServer_.lock();
  // The caller gets no result from this method: without a rooms server nothing happens, and a
  // failed notice only ends up in the log.
  if (!server) return;
  server->NotifyPlayerLeft(roomId_, peerId, [peerId](bool isSuccessful, const std::optional<std::string>&) {
    if (!isSuccessful)
      Log::Error("Failed to notify the master that player " + std::to_string(peerId) + " left the room",
                 LogCategory::MASTER_SERVER);
  });
}

void RoomController::MakePublic() {
  // Unlike a save of new options, this sets the local flag before the result is known, and a
  // refusal does not set it back.
  options_.IsPublic = true;
  SaveOptions(RoomOptions(options_));
}

void RoomController::MakePublic(std::function<void()> callback) {
  options_.IsPublic = true;
  // The result and error text are dropped here, so the callback learns only that the attempt is
  // over.
  SaveOptions(RoomOptions(options_),
              [callback = std::move(callback)](bool, const std::optional<std::string>&) { callback(); });
}

}  // namespace Tessel::MasterServer
