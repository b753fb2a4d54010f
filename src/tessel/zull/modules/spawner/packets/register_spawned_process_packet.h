#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A spawned process registers with the master by its spawn id and code.
class RegisterSpawnedProcessPacket final : public Networking::SerializablePacket {
 public:
  int32_t SpawnId = 0;
  std::string SpawnCode;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
