#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// One collectable of a map sector: where it lies and what it is worth.
class CollectablePacket final : public Tessel::Networking::SerializablePacket {
 public:
  float X = 0.0F;
  float Y = 0.0F;
  std::int32_t Value = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
