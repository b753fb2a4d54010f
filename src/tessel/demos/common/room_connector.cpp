#include "tessel/demos/common/room_connector.h"

#include "tessel/logging/logs.h"

namespace Tessel::MasterServer {

engine::Ref<RoomConnector> RoomConnector::instance_;
std::shared_ptr<RoomAccessPacket> RoomConnector::accessData_;

void RoomConnector::Connect(const std::shared_ptr<RoomAccessPacket>& access) {
  RoomConnector* connector = Instance();
  if (connector == nullptr) {
    Logs::Error("Failed to connect to game server. No Game Connector was found in the scene");
    return;
  }
  accessData_ = access;
  connector->ConnectToGame(*access);
}

void RoomConnector::Awake() { instance_ = engine::Ref<RoomConnector>(this); }

// Clears whichever connector is registered, as the scene it belonged to is going.
void RoomConnector::OnDestroy() { instance_ = nullptr; }

}  // namespace Tessel::MasterServer
