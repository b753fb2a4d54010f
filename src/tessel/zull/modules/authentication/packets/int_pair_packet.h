#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// Two 32-bit numbers, A then B.
class IntPairPacket final : public Networking::Packet<IntPairPacket> {
 public:
  int32_t A = 0;
  int32_t B = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(A, B);
  }
};

}  // namespace Tessel::MasterServer
