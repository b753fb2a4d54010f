#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// The master asks a game server whether a client may enter one of its rooms.
class RoomAccessProvideCheckPacket final : public Networking::SerializablePacket {
 public:
  int32_t PeerId = 0;
  int32_t RoomId = 0;
  std::string Username;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
