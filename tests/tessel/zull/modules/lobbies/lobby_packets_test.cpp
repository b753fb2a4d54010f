/*
 * Checks the byte form of the lobby packets and of the two small pair packets. A hand-filled lobby
 * and a hand-built byte block describe the same data, so writing the first must give the second,
 * and reading the second must give back the fields of the first. A table compares the other
 * packets with their expected bytes in the same way. The remaining tests cover the edges: missing
 * and empty values, old contents in the packet being read into, and data that ends early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/exception.h"
#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/modules/authentication/packets/int_pair_packet.h"
#include "tessel/zull/modules/authentication/packets/string_pair_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_chat_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_join_team_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_prop_change_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_properties_set_packet.h"
#include "tessel/zull/modules/rooms/packet_bytes.h"

namespace Tessel::MasterServer {
namespace {

using Networking::SerializablePacket;
using Networking::StringDictionary;
using Testing::Bytes;
using Testing::Wire;
using Testing::WriteCase;
using Testing::Writes;

// Builds a new lobby on each call, so a test can change its own copy. The values must stay in step
// with kSampleLobby: a field changed here needs the same change there. Fields left unset count
// too: the status and the control's label are written as empty strings, and the ready system flag
// as 0.
LobbyDataPacket SampleLobby() {
  LobbyDataPacket lobby;
  lobby.LobbyState = LobbyState::GameInProgress;
  lobby.LobbyType = "f";
  lobby.GameMaster = "al";
  lobby.CurrentUserUsername = "al";
  lobby.LobbyId = 7;
  lobby.LobbyName = "L";
  lobby.LobbyProperties = StringDictionary{{"k", "v"}};
  lobby.MaxPlayers = 4;
  lobby.AdditionalData = std::vector<uint8_t>{0xAB};
  auto member = std::make_shared<LobbyMemberData>();
  member->Username = "al";
  // An empty dictionary that is present is written as Dict({}), whereas the team below leaves
  // Properties unset and is written as NoDict().
  member->Properties = StringDictionary{};
  member->IsReady = true;
  member->Team = "red";
  // The map key is written ahead of the member, which then writes its own Username, so "al"
  // appears twice in the player entry. The team entry repeats "red" for the same reason.
  lobby.Players.Set("al", member);
  auto team = std::make_shared<LobbyTeamData>();
  team->Name = "red";
  team->MinPlayers = 1;
  team->MaxPlayers = 2;
  lobby.Teams.Set("red", team);
  LobbyPropertyData control;
  control.Type = 3;
  control.PropertyKey = "map";
  // Options stays unset in this control. It is written as a count of 0 and so reads back as an
  // empty list, not as a missing one.
  lobby.Controls = std::vector<LobbyPropertyData>{control};
  lobby.EnableManualStart = true;
  lobby.EnableTeamSwitching = true;
  return lobby;
}

// The extra bytes come right after MaxPlayers; a member starts with its properties.
const Bytes kSampleLobby = Wire()
                               .I32(2)
                               .Str("f")
                               .Str("")
                               .Str("al")
                               .Str("al")
                               .I32(7)
                               .Str("L")
                               .Dict({{"k", "v"}})
                               .I32(4)
                               .I32(1)
                               .Byte(0xAB)
                               .I32(1)
                               .Str("al")
                               .Dict({})
                               .Byte(1)
                               .Str("al")
                               .Str("red")
                               .I32(1)
                               .Str("red")
                               .Str("red")
                               .I32(1)
                               .I32(2)
                               .NoDict()
                               .I32(1)
                               .Byte(3)
                               .Str("")
                               .Str("map")
                               .I32(0)
                               .Byte(1)
                               .Byte(0)
                               .Byte(1);

// The rows compare raw bytes, not fields, so two fields swapped in a packet are noticed even if
// its reading and writing still agree with each other.
TEST(LobbyPackets, WriteTheirFieldsInWireOrder) {
  LobbyChatPacket chat;
  chat.Sender = "al";
  chat.Message = "hi";
  chat.IsError = true;
  LobbyJoinTeamPacket join;
  join.LobbyId = 7;
  join.TeamName = "red";
  LobbyMemberPropChangePacket change;
  change.LobbyId = 7;
  change.Username = "al";
  change.Property = "p";
  change.Value = "v";
  LobbyPropertiesSetPacket set;
  set.LobbyId = 7;
  set.Properties = StringDictionary{{"a", "b"}};
  // Properties is left unset, and its row expects NoDict() after the id.
  LobbyPropertiesSetPacket setNone;
  setNone.LobbyId = 1;
  StringPairPacket pair;
  pair.A = "al";
  pair.B = "True";
  IntPairPacket ints;
  ints.A = 7;
  ints.B = -2;
  LobbyPropertyData options;
  options.Type = 1;
  options.Label = "Map";
  options.PropertyKey = "map";
  options.Options = std::vector<std::string>{"a", "bb"};

  const WriteCase cases[] = {
      Writes("lobby", SampleLobby(), kSampleLobby),
      Writes("chat", chat, Wire().Str("al").Str("hi").Byte(1)),
      Writes("join team", join, Wire().I32(7).Str("red")),
      Writes("member property", change, Wire().I32(7).Str("al").Str("p").Str("v")),
      Writes("lobby properties", set, Wire().I32(7).Dict({{"a", "b"}})),
      Writes("lobby properties missing", setNone, Wire().I32(1).NoDict()),
      Writes("string pair", pair, Wire().Str("al").Str("True")),
      Writes("int pair", ints, Wire().I32(7).I32(-2)),
      Writes("property options", options, Wire().Byte(1).Str("Map").Str("map").I32(2).Str("a").Str("bb")),
      Writes("property without options", LobbyPropertyData{}, Wire().Byte(0).Str("").Str("").I32(0)),
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each packet that differs,
  // by its row name.
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(LobbyPackets, LobbyDataReadsBackWhatItWrote) {
  LobbyDataPacket read;
  // A player left from earlier use must not survive the read; otherwise the size checked below
  // would be 2, not 1.
  read.Players.Set("stale", std::make_shared<LobbyMemberData>());
  SerializablePacket::FromBytes(kSampleLobby, read);
  EXPECT_EQ(read.LobbyType, "f");
  EXPECT_EQ(read.LobbyName, "L");
  EXPECT_EQ(read.LobbyProperties, (StringDictionary{{"k", "v"}}));
  EXPECT_EQ(read.MaxPlayers, 4);
  EXPECT_TRUE(read.EnableManualStart);
  EXPECT_FALSE(read.EnableReadySystem);
  EXPECT_TRUE(read.EnableTeamSwitching);
  EXPECT_EQ(read.LobbyState, LobbyState::GameInProgress);
  ASSERT_EQ(read.Players.size(), 1u);  // cleared before reading
  const auto& member = *read.Players.Find("al");
  EXPECT_EQ(member->Team, "red");
  EXPECT_TRUE(member->IsReady);
  const auto& team = *read.Teams.Find("red");
  EXPECT_EQ(team->MaxPlayers, 2);
  // A missing dictionary reads back empty.
  EXPECT_EQ(team->Properties, StringDictionary{});
  // These ASSERT lines end the test before an unset optional would be dereferenced.
  ASSERT_TRUE(read.Controls);
  ASSERT_TRUE((*read.Controls)[0].Options);
  EXPECT_TRUE((*read.Controls)[0].Options->empty());
  EXPECT_EQ(read.AdditionalData, std::vector<uint8_t>{0xAB});
}

TEST(LobbyPackets, EmptyAdditionalDataIsMissingBothWays) {
  LobbyDataPacket lobby = SampleLobby();
  lobby.AdditionalData.reset();
  Bytes written = lobby.ToBytes();
  // State, type, status, master, user, id, name, properties (4+4+6), max players: 42 bytes.
  ASSERT_GT(written.size(), 45u);
  // The sum is 4 + 3 + 2 + 4 + 4 + 4 + 3 + 14 + 4 = 42, as a string takes a two-byte length plus
  // its text. Bytes 42 to 45 are then the length of the extra block, so a missing block is written
  // as length 0. The size check above keeps this range inside the data.
  EXPECT_EQ(Bytes(written.begin() + 42, written.begin() + 46), (Bytes{0, 0, 0, 0}));
  LobbyDataPacket read;
  SerializablePacket::FromBytes(written, read);
  EXPECT_FALSE(read.AdditionalData);

  // An empty block also reads back as missing: length 0 stands for both, so the difference does
  // not survive a round trip.
  lobby.AdditionalData = std::vector<uint8_t>{};
  SerializablePacket::FromBytes(lobby.ToBytes(), read);
  EXPECT_FALSE(read.AdditionalData);
}

// Unlike the status or the extra bytes, these two fields have no written form for a missing value,
// so ToBytes throws when either is unset.
TEST(LobbyPackets, LobbyDataNeedsItsControlsAndName) {
  LobbyDataPacket noControls = SampleLobby();
  noControls.Controls.reset();
  EXPECT_THROW(noControls.ToBytes(), engine::ArgumentNullException);
  LobbyDataPacket noName = SampleLobby();
  noName.LobbyName.reset();
  EXPECT_THROW(noName.ToBytes(), engine::ArgumentNullException);
}

TEST(LobbyPackets, ShortLobbyDataFailsToRead) {
  // Cutting two bytes removes the ready system and team switching flags but leaves the manual
  // start flag, so the read fails only at the very end.
  Bytes cut(kSampleLobby.begin(), kSampleLobby.end() - 2);
  LobbyDataPacket read;
  EXPECT_THROW(SerializablePacket::FromBytes(cut, read), engine::EndOfStreamException);
  Bytes hugeExtra =
      Wire().I32(0).Str("").Str("").Str("").Str("").I32(1).Str("").NoDict().I32(0).I32(0x7FFFFFFF);
  // The block takes what is there; the player count after it is what is missing.
  try {
    SerializablePacket::FromBytes(hugeExtra, read);
    ADD_FAILURE() << "read without an error";
  } catch (const engine::EndOfStreamException& e) {
    // The 4 is the size of the player count, which shows that the failure came from there and not
    // from the 0x7FFFFFFF bytes the block announced.
    EXPECT_EQ(e.Message(), "End of stream reached with 4 bytes left to read.");
  }
}

}  // namespace
}  // namespace Tessel::MasterServer
