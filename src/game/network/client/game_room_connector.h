#pragma once

#include "tessel/demos/common/room_connector.h"

namespace Vellgard {

// The client scene's room connector: connects to the game server of a granted room with the
// player's name, document id and the room key's token.
class GameRoomConnector final : public Tessel::MasterServer::RoomConnector {
 public:
  void ConnectToGame(const Tessel::MasterServer::RoomAccessPacket& access) override;
};

}  // namespace Vellgard
