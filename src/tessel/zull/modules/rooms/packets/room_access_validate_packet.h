#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A game server checks a client's token with the master.
class RoomAccessValidatePacket final : public Networking::Packet<RoomAccessValidatePacket> {
 public:
  std::string Token;
  int32_t RoomId = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Token, RoomId);
  }
};

}  // namespace Tessel::MasterServer
