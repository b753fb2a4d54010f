#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status.h"

namespace Tessel::MasterServer {

// The master's report of a spawn request's new status.
class SpawnStatusUpdatePacket final : public Networking::Packet<SpawnStatusUpdatePacket> {
 public:
  int32_t SpawnId = 0;
  SpawnStatus Status = SpawnStatus::None;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(SpawnId, Status);
  }
};

}  // namespace Tessel::MasterServer
