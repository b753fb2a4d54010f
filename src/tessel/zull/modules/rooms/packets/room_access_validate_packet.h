#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A game server checks a client's token with the master.
class RoomAccessValidatePacket final : public Networking::SerializablePacket {
 public:
  std::string Token;
  int32_t RoomId = 0;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
