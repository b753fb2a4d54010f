#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A game server reports that a player left one of its rooms.
class PlayerLeftRoomPacket final : public Networking::SerializablePacket {
 public:
  int32_t PeerId = 0;
  int32_t RoomId = 0;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
