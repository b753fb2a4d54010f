#pragma once

#include <cstdint>
#include <vector>

#include "tessel/networking/packet.h"

namespace Vellgard {

// An int32 count, then that many int32; reading appends.
class IDListPacket final : public Tessel::Networking::Packet<IDListPacket> {
 public:
  std::vector<std::int32_t> Items;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Items);
  }
};

}  // namespace Vellgard
