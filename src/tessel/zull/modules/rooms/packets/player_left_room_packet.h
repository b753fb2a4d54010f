#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A game server reports that a player left one of its rooms.
class PlayerLeftRoomPacket final : public Networking::Packet<PlayerLeftRoomPacket> {
 public:
  int32_t PeerId = 0;
  int32_t RoomId = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(PeerId, RoomId);
  }
};

}  // namespace Tessel::MasterServer
