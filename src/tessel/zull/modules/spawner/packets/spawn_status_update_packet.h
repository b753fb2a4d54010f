#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status.h"

namespace Tessel::MasterServer {

// The master's report of a spawn request's new status.
class SpawnStatusUpdatePacket final : public Networking::SerializablePacket {
 public:
  int32_t SpawnId = 0;
  SpawnStatus Status = SpawnStatus::None;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
