#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A request to move to a team of a lobby: LobbyId, TeamName.
class LobbyJoinTeamPacket final : public Networking::SerializablePacket {
 public:
  int32_t LobbyId = 0;
  std::string TeamName;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
