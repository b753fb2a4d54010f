/*
 * Pins the byte layout of the room packets and the text that some of them print. The write test
 * fills packets with small, distinct values and compares their bytes with hand-built expectations.
 * The two read tests feed the same sample arrays through FromBytes into objects that were first
 * made to differ. SampleAccess and kSampleAccess describe one packet, as do a default RoomOptions
 * and kDefaultOptions, so one half of such a pair can't change without the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/modules/rooms/packet_bytes.h"
#include "tessel/zull/modules/rooms/packets/player_left_room_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_provide_check_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_request_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_validate_packet.h"
#include "tessel/zull/modules/rooms/packets/room_options.h"
#include "tessel/zull/modules/rooms/packets/save_room_options_packet.h"
#include "tessel/zull/modules/rooms/packets/username_and_peer_id_packet.h"

namespace Tessel::MasterServer {
namespace {

using Networking::SerializablePacket;
using Testing::Bytes;
using Testing::Wire;
using Testing::WriteCase;
using Testing::Writes;

// SceneID is left unset here, so the FF FF FF FF after the room id in kSampleAccess is its default
// of -1.
RoomAccessPacket SampleAccess() {
  RoomAccessPacket access;
  access.RoomIp = "ip";
  access.RoomPort = 7000;
  access.Token = "t1";
  access.RoomId = 5;
  access.TickRate = 30;
  access.DejitterBufferDelay = 2;
  // In kSampleAccess this entry is preceded by a byte length of 10 (0x0A): four bytes for the
  // count 1, then three each for "k" and "v", two of them a length.
  access.Properties = Networking::StringDictionary{{"k", "v"}};
  return access;
}

// Token first, although the address is declared first.
const Bytes kSampleAccess = {0x00, 0x02, 't',  '1',  0x00, 0x02, 'i',  'p',  0x00, 0x00, 0x1B,
                             0x58, 0x00, 0x00, 0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                             0x00, 0x1E, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x00,
                             0x00, 0x00, 0x01, 0x00, 0x01, 'k',  0x00, 0x01, 'v'};

// After the name come an empty address, port -1, a zero byte for not public, a zero player limit
// and an empty password. 41 20 00 00 is 10.0f, the access time-out, 01 lets users request access,
// and the last four zeros are a dictionary length of 0.
const Bytes kDefaultOptions = {0x00, 0x07, 'U',  'n',  'n',  'a',  'm',  'e',  'd',  0x00, 0x00,
                               0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                               0x41, 0x20, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};

TEST(RoomPackets, WriteTheirFieldsInWireOrder) {
  RoomAccessRequestPacket request;
  request.RoomId = 3;
  request.Password = "pw";
  // A dictionary that is present but empty is expected as length 4 followed by count 0, not as the
  // bare zero length that ends kDefaultOptions.
  request.Properties = Networking::StringDictionary{};
  RoomAccessProvideCheckPacket check;
  check.PeerId = 9;
  check.RoomId = 4;
  check.Username = "bo";
  RoomAccessValidatePacket validate;
  validate.Token = "tok";
  validate.RoomId = 4;
  SaveRoomOptionsPacket save;
  save.RoomId = 6;
  PlayerLeftRoomPacket left;
  left.PeerId = 2;
  left.RoomId = 8;
  UsernameAndPeerIdPacket user;
  user.Username = "al";
  user.PeerId = 12;
  RoomOptions custom;
  custom.Name = "N";
  custom.RoomIp = "h";
  custom.RoomPort = 1;
  custom.IsPublic = true;
  custom.MaxPlayers = 2;
  custom.Password = "p";
  // 0.5f has the big-endian bit pattern 3F 00 00 00, given as raw bytes in the table below.
  custom.AccessTimeoutPeriod = 0.5f;
  custom.AllowUsersRequestAccess = false;
  custom.Properties = Networking::StringDictionary{{"a", "b"}};

  // The options follow the room id directly, with no length in front, so a change to the
  // RoomOptions layout also changes this packet.
  Bytes saved = Wire().I32(6);
  saved.insert(saved.end(), kDefaultOptions.begin(), kDefaultOptions.end());
  const WriteCase cases[] = {
      Writes("access", SampleAccess(), kSampleAccess),
      Writes("fresh access", RoomAccessPacket(),
             Wire().Str("").Str("").I32(0).I32(0).I32(-1).I32(0).I32(0).NoDict()),
      Writes("default options", RoomOptions(), kDefaultOptions),
      Writes("options", custom,
             Wire()
                 .Str("N")
                 .Str("h")
                 .I32(1)
                 .Byte(1)
                 .I32(2)
                 .Str("p")
                 .Raw({0x3F, 0x00, 0x00, 0x00})
                 .Byte(0)
                 .Dict({{"a", "b"}})),
      Writes("access request with empty properties", request, Wire().I32(3).Str("pw").I32(4).I32(0)),
      Writes("access check", check, Wire().I32(9).I32(4).Str("bo")),
      Writes("validate", validate, Wire().Str("tok").I32(4)),
      Writes("save options", save, saved),
      Writes("player left", left, Wire().I32(2).I32(8)),
      Writes("user", user, Wire().Str("al").I32(12)),
  };
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(RoomPackets, AccessReadsTheWireOrderAndOverwritesEveryField) {
  RoomAccessPacket read;
  // With no dictionary in the target, the one checked below must come from the bytes.
  read.Properties.reset();
  SerializablePacket::FromBytes(kSampleAccess, read);
  EXPECT_EQ(read.Token, "t1");
  EXPECT_EQ(read.RoomIp, "ip");
  EXPECT_EQ(read.RoomPort, 7000);
  EXPECT_EQ(read.RoomId, 5);
  EXPECT_EQ(read.SceneID, -1);
  EXPECT_EQ(read.TickRate, 30);
  EXPECT_EQ(read.DejitterBufferDelay, 2);
  EXPECT_EQ(read.Properties, (Networking::StringDictionary{{"k", "v"}}));
  // The text leaves out the scene, the tick rate and the buffer delay, and joins address and port
  // with a colon.
  EXPECT_EQ(read.ToString(),
            "[RoomAccessPacket| PublicAddress: ip:7000, RoomId: 5, Token: t1, Properties: [k : v]]");
  EXPECT_EQ(RoomAccessPacket().ToString(),
            "[RoomAccessPacket| PublicAddress: :0, RoomId: 0, Token: , Properties: none]");
}

TEST(RoomPackets, DefaultOptionsReadBackWithTheirDefaults) {
  SaveRoomOptionsPacket read;
  // A value that differs from the default shows that reading replaces the name and doesn't merely
  // leave the default in place.
  read.Options.Name = "stale";
  Bytes bytes = Wire().I32(6);
  bytes.insert(bytes.end(), kDefaultOptions.begin(), kDefaultOptions.end());
  SerializablePacket::FromBytes(bytes, read);
  EXPECT_EQ(read.RoomId, 6);
  EXPECT_EQ(read.Options.Name, "Unnamed");
  EXPECT_EQ(read.Options.RoomPort, -1);
  EXPECT_FLOAT_EQ(read.Options.AccessTimeoutPeriod, 10.0f);
  EXPECT_TRUE(read.Options.AllowUsersRequestAccess);
  // The zero length at the end of kDefaultOptions leaves a dictionary that is present and empty,
  // so code that reads the options can tell it from nullopt.
  EXPECT_TRUE(read.Options.Properties.has_value() && read.Options.Properties->empty());
  EXPECT_EQ(UsernameAndPeerIdPacket{}.ToString(), "[Username: , Peer ID: 0]");
}

}  // namespace
}  // namespace Tessel::MasterServer
