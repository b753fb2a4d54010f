#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// The master's order to a spawner to kill a process.
class KillSpawnedProcessPacket final : public Networking::SerializablePacket {
 public:
  int32_t SpawnerId = 0;
  int32_t SpawnId = 0;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
