#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// One recorded click: screen position and whether the press ended.
class ClickLog final : public Tessel::Networking::SerializablePacket {
 public:
  float X = 0.0f;
  float Y = 0.0f;
  bool IsMouseUp = false;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
