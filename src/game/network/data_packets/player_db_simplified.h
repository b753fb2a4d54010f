#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// One line of the ranking; the three item ids draw the player's head.
class PlayerDbSimplified final : public Tessel::Networking::SerializablePacket {
 public:
  std::optional<std::string> Name;
  std::int32_t Kills = 0;
  std::int32_t Hair = 0;
  std::int32_t Beard = 0;
  std::int32_t Helmet = 0;

  // Requires Name.
  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
