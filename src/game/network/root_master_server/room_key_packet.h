#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The root server's answer to a game-server request: the map, the one-time token the game
// server expects, and the room to ask access for. On the wire: SceneID, Token, RoomID,
// SecretKey.
class RoomKeyPacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::int32_t SceneID = 0;
  std::int32_t RoomID = 0;
  std::optional<std::string> Token;
  // Carried for the game server; the client does not read it.
  std::optional<std::string> SecretKey;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
