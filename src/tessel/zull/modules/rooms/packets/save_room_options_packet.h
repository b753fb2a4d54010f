/*
 * Pairs a room id with a complete set of options. Single fields cannot be marked as changed, so
 * the sender has to fill in all of them.
 */
#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"
#include "tessel/zull/modules/rooms/packets/room_options.h"

namespace Tessel::MasterServer {

// New options of a registered room.
class SaveRoomOptionsPacket final : public Networking::Packet<SaveRoomOptionsPacket> {
 public:
  int32_t RoomId = 0;
  RoomOptions Options;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(RoomId, Options);
  }
};

}  // namespace Tessel::MasterServer
