/*
 * Checks LeaderboardPacket against fixed bytes, then reads them back and writes them again to the
 * same result.
 */
#include "game/network/game_server/leaderboard_packet.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vellgard {
namespace {

TEST(LeaderboardPacket, FixedBytesReadBackTheSameFiveNamesCountAndKills) {
  LeaderboardPacket top;
  top.Player1Name = "a";
  top.Player3Name = "c";
  top.Player4Name = "d";
  top.Player5Name = "e";
  top.PlayerCount = 5;
  top.Player1Kills = 1;
  top.Player2Kills = 2;
  // Kill counts take two bytes each: 300 is 0x012C, written as 1, 0x2C, and -1 becomes 0xFF, 0xFF.
  // Player2Name and Player5Kills are left unset and still take up their two bytes, so the layout
  // keeps its fixed order.
  top.Player3Kills = 300;
  top.Player4Kills = -1;
  const std::vector<std::uint8_t> bytes = {
      0, 1, 'a', 0, 0, 0,    1,    'c',  0, 1, 'd', 0, 1, 'e',  // five names
      5,                                                        // count
      0, 1, 0,   2, 1, 0x2C, 0xFF, 0xFF, 0, 0,                  // five kill counts
  };
  EXPECT_EQ(top.ToBytes(), bytes);

  LeaderboardPacket back;
  Tessel::Networking::SerializablePacket::FromBytes(bytes, back);
  EXPECT_EQ(back.Player1Name, "a");
  EXPECT_EQ(back.Player2Name, "");
  EXPECT_EQ(back.Player5Name, "e");
  EXPECT_EQ(back.PlayerCount, 5);
  EXPECT_EQ(back.Player3Kills, 300);
  EXPECT_EQ(back.Player4Kills, -1);
  EXPECT_EQ(back.ToBytes(), bytes);
}

}  // namespace
}  // namespace Vellgard
