#pragma once

#include <cstdint>

#include "tessel/zull/modules/rooms/packets/room_options.h"

namespace Tessel::MasterServer {

// New options of a registered room.
class SaveRoomOptionsPacket final : public Networking::SerializablePacket {
 public:
  int32_t RoomId = 0;
  RoomOptions Options;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
