#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The requested name, or the name the server stored.
class PlayerNamePacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::optional<std::string> PlayerName;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
