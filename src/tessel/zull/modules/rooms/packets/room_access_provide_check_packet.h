#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// The master asks a game server whether a client may enter one of its rooms.
class RoomAccessProvideCheckPacket final : public Networking::Packet<RoomAccessProvideCheckPacket> {
 public:
  int32_t PeerId = 0;
  int32_t RoomId = 0;
  std::string Username;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(PeerId, RoomId, Username);
  }
};

}  // namespace Tessel::MasterServer
