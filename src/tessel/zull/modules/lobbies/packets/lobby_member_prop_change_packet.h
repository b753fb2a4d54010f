#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A member's property changed: LobbyId, Username, Property, Value.
class LobbyMemberPropChangePacket final : public Networking::SerializablePacket {
 public:
  int32_t LobbyId = 0;
  std::string Username;
  std::string Property;
  std::string Value;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
