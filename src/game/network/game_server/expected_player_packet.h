#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// A player whom a game server is to accept.
class ExpectedPlayerPacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::optional<std::string> Token;
  std::optional<std::string> SecretKey;
  bool IsAdmin = false;
  std::int32_t PeerID = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
