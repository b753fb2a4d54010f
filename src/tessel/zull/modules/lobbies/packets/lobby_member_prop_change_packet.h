#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A member's property changed: LobbyId, Username, Property, Value.
class LobbyMemberPropChangePacket final : public Networking::Packet<LobbyMemberPropChangePacket> {
 public:
  int32_t LobbyId = 0;
  std::string Username;
  std::string Property;
  std::string Value;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(LobbyId, Username, Property, Value);
  }
};

}  // namespace Tessel::MasterServer
