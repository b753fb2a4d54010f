#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/event.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/rooms/room_access_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// Asks a master server for access to a registered room and hands the grant to the
// caller, to AccessReceived and to the scene's room connector, in that order.
class ZullRoomsClient final : public ZullBaseClient {
 public:
  explicit ZullRoomsClient(std::shared_ptr<Networking::IClientSocket> connection);

  engine::Event<const std::shared_ptr<RoomAccessPacket>&>& AccessReceived() { return state_->accessReceived; }
  // The latest access received through this client; null at first.
  const std::shared_ptr<RoomAccessPacket>& LastReceivedAccess() const { return state_->lastReceivedAccess; }

  void GetAccess(int32_t roomId, RoomAccessCallback callback);
  void GetAccess(int32_t roomId, std::string password, RoomAccessCallback callback);
  void GetAccess(int32_t roomId, RoomAccessCallback callback, std::string password);
  void GetAccess(int32_t roomId, RoomAccessCallback callback, Networking::StringDictionary properties);
  void GetAccess(int32_t roomId, RoomAccessCallback callback, std::string password,
                 Networking::StringDictionary properties);
  void GetAccess(int32_t roomId, RoomAccessCallback callback, std::string password,
                 Networking::StringDictionary properties,
                 const std::shared_ptr<Networking::IClientSocket>& connection);

  // Makes the access the last one received and raises AccessReceived with it.
  void TriggerAccessReceivedEvent(const std::shared_ptr<RoomAccessPacket>& access);

 private:
  // Outlives the client while a reply is on its way, so a late reply finds nothing freed.
  struct State {
    engine::Event<const std::shared_ptr<RoomAccessPacket>&> accessReceived;
    std::shared_ptr<RoomAccessPacket> lastReceivedAccess;
    void Receive(const std::shared_ptr<RoomAccessPacket>& access);
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tessel::MasterServer
