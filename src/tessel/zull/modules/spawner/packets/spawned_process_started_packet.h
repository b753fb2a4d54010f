#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// A spawner reports the process of a spawn started, with its id and command line.
class SpawnedProcessStartedPacket final : public Networking::SerializablePacket {
 public:
  int32_t SpawnId = 0;
  int32_t ProcessId = 0;
  std::string CmdArgs;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
