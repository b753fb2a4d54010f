/*
 * Keeps five name and kill slots as separate fields, paired by the number in their names.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tessel/networking/packet.h"

namespace Vellgard {

// The top five of a match with their kills.
class LeaderboardPacket final : public Tessel::Networking::Packet<LeaderboardPacket> {
 public:
  std::string Player1Name;
  std::string Player2Name;
  std::string Player3Name;
  std::string Player4Name;
  std::string Player5Name;
  std::uint8_t PlayerCount = 0;
  // Kill totals are 16-bit, so a slot holds at most 32767.
  std::int16_t Player1Kills = 0;
  std::int16_t Player2Kills = 0;
  std::int16_t Player3Kills = 0;
  std::int16_t Player4Kills = 0;
  std::int16_t Player5Kills = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    // Same order as ToBinaryWriter: names, count, then kills.
    ar(Player1Name, Player2Name, Player3Name, Player4Name, Player5Name, PlayerCount, Player1Kills,
       Player2Kills, Player3Kills, Player4Kills, Player5Kills);
  }
};

}  // namespace Vellgard
