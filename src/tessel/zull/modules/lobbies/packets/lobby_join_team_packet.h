#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A request to move to a team of a lobby: LobbyId, TeamName.
class LobbyJoinTeamPacket final : public Networking::Packet<LobbyJoinTeamPacket> {
 public:
  int32_t LobbyId = 0;
  std::string TeamName;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(LobbyId, TeamName);
  }
};

}  // namespace Tessel::MasterServer
