/*
 * Pins the byte layout of the room key in both directions and checks that incomplete data throws.
 * Numbers take four bytes, high byte first, and texts follow a two-byte length, which makes the
 * sample 15 bytes long.
 */
#include "game/network/root_master_server/room_key_packet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/exception.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::SerializablePacket;

// SceneID 3, Token "tk", RoomID 0x01020304, SecretKey "s": the token comes before the room id.
const Bytes kNaglfarKey = {0x00, 0x00, 0x00, 0x03, 0x00, 0x02, 't', 'k',
                           0x01, 0x02, 0x03, 0x04, 0x00, 0x01, 's'};

TEST(RoomKeyPacket, WritesAndReadsSceneTokenRoomSecretInThatOrder) {
  RoomKeyPacket key;
  key.SceneID = 3;
  key.Token = "tk";
  key.RoomID = 0x01020304;
  key.SecretKey = "s";
  EXPECT_EQ(key.ToBytes(), kNaglfarKey);

  RoomKeyPacket read;
  SerializablePacket::FromBytes(kNaglfarKey, read);
  EXPECT_EQ(read.SceneID, 3);
  EXPECT_EQ(read.Token, "tk");
  EXPECT_EQ(read.RoomID, 0x01020304);
  EXPECT_EQ(read.SecretKey, "s");
}

TEST(RoomKeyPacket, AReplyCutShortIsAnErrorNotAHalfKey) {
  // The cuts fall at different places: no data, inside the token's length, one byte short of the
  // room id, and before the secret's single character.
  for (std::size_t length : {std::size_t{0}, std::size_t{5}, std::size_t{11}, kNaglfarKey.size() - 1}) {
    SCOPED_TRACE(length);
    RoomKeyPacket read;
    EXPECT_THROW(
        SerializablePacket::FromBytes(Bytes(kNaglfarKey.begin(), kNaglfarKey.begin() + length), read),
        engine::EndOfStreamException);
  }
}

}  // namespace
}  // namespace Vellgard
