#pragma once

#include <cstdint>

#include "tessel/networking/packet.h"

namespace Vellgard {

// One recorded click: screen position and whether the press ended.
class ClickLog final : public Tessel::Networking::Packet<ClickLog> {
 public:
  float X = 0.0f;
  float Y = 0.0f;
  bool IsMouseUp = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(X, Y, IsMouseUp);
  }
};

}  // namespace Vellgard
