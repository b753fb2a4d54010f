#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Tessel::MasterServer {

// Two 32-bit numbers, A then B.
class IntPairPacket final : public Networking::SerializablePacket {
 public:
  int32_t A = 0;
  int32_t B = 0;

  void ToBinaryWriter(Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Networking::EndianBinaryReader& reader) override;
};

}  // namespace Tessel::MasterServer
