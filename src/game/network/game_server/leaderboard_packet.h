#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// The top five of a match with their kills.
class LeaderboardPacket final : public Tessel::Networking::SerializablePacket {
 public:
  std::string Player1Name;
  std::string Player2Name;
  std::string Player3Name;
  std::string Player4Name;
  std::string Player5Name;
  std::uint8_t PlayerCount = 0;
  std::int16_t Player1Kills = 0;
  std::int16_t Player2Kills = 0;
  std::int16_t Player3Kills = 0;
  std::int16_t Player4Kills = 0;
  std::int16_t Player5Kills = 0;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
