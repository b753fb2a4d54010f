#pragma once

#include <cstdint>
#include <optional>

#include "tessel/networking/packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// The finalization data a spawned process hands to the master.
class SpawnFinalizationPacket final : public Networking::Packet<SpawnFinalizationPacket> {
 public:
  int32_t SpawnId = 0;
  std::optional<Networking::StringDictionary> FinalizationData;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(SpawnId, FinalizationData);
  }
};

}  // namespace Tessel::MasterServer
