#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// The root server's answer to a game-server request: the map, the one-time token the game
// server expects, and the room to ask access for. On the wire: SceneID, Token, RoomID,
// SecretKey.
class RoomKeyPacket final : public Tessel::Networking::Packet<RoomKeyPacket> {
 public:
  std::int32_t SceneID = 0;
  std::int32_t RoomID = 0;
  std::optional<std::string> Token;
  // Carried for the game server; the client does not read it.
  std::optional<std::string> SecretKey;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(SceneID, Token, RoomID, SecretKey);
  }
};

}  // namespace Vellgard
