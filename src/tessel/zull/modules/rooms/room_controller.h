#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/networking/iclient_socket.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/zull/modules/rooms/packets/room_options.h"
#include "tessel/zull/modules/rooms/room_delegates.h"
#include "tessel/zull/success_callback.h"

namespace Tessel::MasterServer {

class ZullRoomsServer;

// A game server's handle of one room registered with the master. It answers the master's
// access checks on its connection and sends its changes through the rooms server that
// registered it.
class RoomController : public std::enable_shared_from_this<RoomController> {
 public:
  // Sets this controller's access-check handler on the connection, replacing the one of
  // an earlier controller there.
  static std::shared_ptr<RoomController> Create(int32_t roomId,
                                                std::shared_ptr<Networking::IClientSocket> connection,
                                                RoomOptions options,
                                                std::weak_ptr<ZullRoomsServer> roomsServer);

  const std::shared_ptr<Networking::IClientSocket>& Connection() const { return connection_; }
  int32_t RoomId() const { return roomId_; }
  void SetRoomId(int32_t roomId) { roomId_ = roomId; }
  const RoomOptions& Options() const { return options_; }
  RoomOptions& Options() { return options_; }
  void SetOptions(RoomOptions options) { options_ = std::move(options); }

  // Without one, DefaultAccessProvider hands out a grant to everyone.
  void SetAccessProvider(RoomAccessProvider provider) { accessProvider_ = std::move(provider); }
  const RoomAccessProvider& AccessProvider() const { return accessProvider_; }

  void Destroy();
  void Destroy(SuccessCallback callback);
  void SaveOptions();
  void SaveOptions(const RoomOptions& options);
  // On success the options become this controller's.
  void SaveOptions(const RoomOptions& options, SuccessCallback callback);
  void ValidateAccess(const std::string& token, RoomAccessValidateCallback callback);
  void PlayerLeft(int32_t peerId);
  void MakePublic();
  // The callback runs whatever the result.
  void MakePublic(std::function<void()> callback);

  // A grant with a new random token for this room's address.
  void DefaultAccessProvider(const UsernameAndPeerIdPacket& requester,
                             const RoomAccessProviderCallback& giveAccess);

  RoomController(int32_t roomId, std::shared_ptr<Networking::IClientSocket> connection, RoomOptions options,
                 std::weak_ptr<ZullRoomsServer> roomsServer);

 private:
  static void HandleProvideRoomAccessCheck(const std::weak_ptr<RoomController>& receiver,
                                           const std::shared_ptr<Networking::IIncommingMessage>& message);

  std::shared_ptr<Networking::IClientSocket> connection_;
  int32_t roomId_;
  RoomOptions options_;
  RoomAccessProvider accessProvider_;
  std::weak_ptr<ZullRoomsServer> roomsServer_;
};

}  // namespace Tessel::MasterServer
