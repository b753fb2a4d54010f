#pragma once

#include <vector>

#include "tessel/demos/common/room_connector.h"

namespace Tessel::MasterServer::Testing {

// The scene's room connector, keeping the accesses the windows hand over.
class RecordingConnector final : public RoomConnector {
 public:
  void ConnectToGame(const RoomAccessPacket& access) override { accesses.push_back(access); }
  std::vector<RoomAccessPacket> accesses;
};

}  // namespace Tessel::MasterServer::Testing
