#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// A spawner reports the process of a spawn started, with its id and command line.
class SpawnedProcessStartedPacket final : public Networking::Packet<SpawnedProcessStartedPacket> {
 public:
  int32_t SpawnId = 0;
  int32_t ProcessId = 0;
  std::string CmdArgs;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(SpawnId, ProcessId, CmdArgs);
  }
};

}  // namespace Tessel::MasterServer
