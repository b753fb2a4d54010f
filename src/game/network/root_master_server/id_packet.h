#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// A challenge, treasure or gold package id.
class IDPacket final : public Tessel::Networking::Packet<IDPacket> {
 public:
  std::int32_t ID = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(ID);
  }
};

}  // namespace Vellgard
