/*
 * Checks ExpectedPlayerPacket against fixed bytes in both directions: the written packet must
 * equal them, and reading them must restore the fields, with PeerID 258 showing four bytes,
 * highest first.
 */
#include "game/network/game_server/expected_player_packet.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vellgard {
namespace {

TEST(ExpectedPlayerPacket, FixedBytes) {
  ExpectedPlayerPacket expected;
  expected.Token = "t";
  expected.SecretKey = "";
  expected.IsAdmin = true;
  expected.PeerID = 258;
  const std::vector<std::uint8_t> bytes = {0, 1, 't', 0, 0, 1, 0, 0, 1, 2};
  EXPECT_EQ(expected.ToBytes(), bytes);
  ExpectedPlayerPacket back;
  Tessel::Networking::SerializablePacket::FromBytes(bytes, back);
  EXPECT_EQ(back.Token, "t");
  EXPECT_EQ(back.SecretKey, "");
  EXPECT_TRUE(back.IsAdmin);
  EXPECT_EQ(back.PeerID, 258);
}

}  // namespace
}  // namespace Vellgard
