#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// The id of one object.
class NPCIDPacket final : public Networking::Packet<NPCIDPacket> {
 public:
  std::int32_t ObjectID = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(ObjectID);
  }
};

}  // namespace Tessel::MasterServer
