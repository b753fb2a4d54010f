#pragma once

#include <cstdint>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// Currency totals kept by the server; carried, never read here.
class FundStatsDbEntry final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t GemsBought = 0;
  std::int32_t CoinsBought = 0;
  std::int32_t GemsSpent = 0;
  std::int32_t CoinsSpent = 0;
  std::int32_t CoinsCollected = 0;
  std::int32_t CoinsQuestCollected = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
