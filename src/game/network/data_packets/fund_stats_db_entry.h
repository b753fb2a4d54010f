#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// Currency totals kept by the server; carried, never read here.
class FundStatsDbEntry final : public Tessel::Networking::Packet<FundStatsDbEntry> {
 public:
  std::int32_t GemsBought = 0;
  std::int32_t CoinsBought = 0;
  std::int32_t GemsSpent = 0;
  std::int32_t CoinsSpent = 0;
  std::int32_t CoinsCollected = 0;
  std::int32_t CoinsQuestCollected = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(GemsBought, CoinsBought, GemsSpent, CoinsSpent, CoinsCollected, CoinsQuestCollected);
  }
};

}  // namespace Vellgard
