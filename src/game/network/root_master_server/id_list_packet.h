#pragma once

#include <cstdint>
#include <vector>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// An int32 count, then that many int32; reading appends.
class IDListPacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::vector<std::int32_t> Items;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
