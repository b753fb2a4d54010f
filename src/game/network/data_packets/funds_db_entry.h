#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// The player's coins and gems.
class FundsDbEntry final : public Tessel::Networking::Packet<FundsDbEntry> {
 public:
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Coins, Gems);
  }
};

}  // namespace Vellgard
