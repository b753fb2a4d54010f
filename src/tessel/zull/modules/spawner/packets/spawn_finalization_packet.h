#pragma once

#include <cstdint>
#include <optional>

#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/serialization_extensions.h"

namespace Tessel::MasterServer {

// The finalization data a spawned process hands to the master.
class SpawnFinalizationPacket final : public Networking::SerializablePacket {
 public:
  int32_t SpawnId = 0;
  std::optional<Networking::StringDictionary> FinalizationData;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
