#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// A player whom a game server is to accept.
class ExpectedPlayerPacket final : public Tessel::Networking::Packet<ExpectedPlayerPacket> {
 public:
  std::optional<std::string> Token;
  std::optional<std::string> SecretKey;
  bool IsAdmin = false;
  std::int32_t PeerID = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Token, SecretKey, IsAdmin, PeerID);
  }
};

}  // namespace Vellgard
