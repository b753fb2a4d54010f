#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// The master's order to a spawner to kill a process.
class KillSpawnedProcessPacket final : public Networking::Packet<KillSpawnedProcessPacket> {
 public:
  int32_t SpawnerId = 0;
  int32_t SpawnId = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(SpawnerId, SpawnId);
  }
};

}  // namespace Tessel::MasterServer
