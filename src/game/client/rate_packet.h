#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// The player's rating: one to five stars and, below five, the written feedback.
class RatePacket final : public Tessel::Networking::Packet<RatePacket> {
 public:
  std::int32_t Stars = 0;
  std::optional<std::string> Feedback;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Stars, Feedback);
  }
};

}  // namespace Vellgard
