#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// The requested name, or the name the server stored.
class PlayerNamePacket final : public Tessel::Networking::Packet<PlayerNamePacket> {
 public:
  std::optional<std::string> PlayerName;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(PlayerName);
  }
};

}  // namespace Vellgard
