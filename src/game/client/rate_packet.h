#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The player's rating: one to five stars and, below five, the written feedback.
class RatePacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t Stars = 0;
  std::optional<std::string> Feedback;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
