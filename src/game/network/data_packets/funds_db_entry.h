#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The player's coins and gems.
class FundsDbEntry final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
