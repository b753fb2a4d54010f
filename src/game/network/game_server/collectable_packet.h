#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// One collectable of a map sector: where it lies and what it is worth.
class CollectablePacket final : public Tessel::Networking::Packet<CollectablePacket> {
 public:
  float X = 0.0F;
  float Y = 0.0F;
  std::int32_t Value = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(X, Y, Value);
  }
};

}  // namespace Vellgard
