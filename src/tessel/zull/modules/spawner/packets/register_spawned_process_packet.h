#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A spawned process registers with the master by its spawn id and code.
class RegisterSpawnedProcessPacket final : public Networking::Packet<RegisterSpawnedProcessPacket> {
 public:
  int32_t SpawnId = 0;
  std::string SpawnCode;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(SpawnId, SpawnCode);
  }
};

}  // namespace Tessel::MasterServer
