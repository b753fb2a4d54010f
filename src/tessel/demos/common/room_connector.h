#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"

namespace Tessel::MasterServer {

// The scene's way from a room access to a connection with the game server.
class RoomConnector : public engine::Behaviour {
 public:
  // The scene's connector; null when there is none.
  static RoomConnector* Instance() { return instance_.Get(); }
  // The last access handed to Connect.
  static const std::shared_ptr<RoomAccessPacket>& AccessData() { return accessData_; }

  // Hands the access to the scene's connector; without one, logs and does nothing.
  static void Connect(const std::shared_ptr<RoomAccessPacket>& access);

  virtual void ConnectToGame(const RoomAccessPacket& access) = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Ref<RoomConnector> instance_;
  static std::shared_ptr<RoomAccessPacket> accessData_;
};

}  // namespace Tessel::MasterServer
