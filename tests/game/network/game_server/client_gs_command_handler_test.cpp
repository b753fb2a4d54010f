/*
 * Feeds command codes and payload bytes to ClientGSCommandHandler::ProcessCommand and checks what
 * comes out: a call on the match world or match interface, or an error line on the console. One
 * Receivers object plays both services and is registered with MatchWorld and MatchInterface before
 * a command is processed. The Commands table ties a packet to its exact bytes and to what the
 * receiver got; the byte test and the truncation test both walk it. The other tests cover single
 * fields, codes without a command and counts larger than the payload.
 */
#include "game/network/game_server/client_gs_command_handler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/network/game_server/collectable_list_packet.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/game_server/game_log_packet.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_match_world.h"
#include "support/console_capture.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The receivers of the three commands, keeping what they were handed.
struct Receivers final : IMatchWorld, IMatchInterface {
  std::optional<CollectableListPacket> sector;
  std::optional<DeathSummaryPacket> summary;
  std::vector<GameLogPacket> logs;
  // Raised by every override, including those for leaving a match, so a count of 1 proves that a
  // command caused one call and nothing besides.
  int calls = 0;

  void LoadSector(const CollectableListPacket& s) override {
    sector = s;
    ++calls;
  }
  void SetDeathSummary(const DeathSummaryPacket& s) override {
    summary = s;
    ++calls;
  }
  // Packs the three arguments back into a packet, so that a log line can be turned into bytes and
  // compared like the other two commands.
  void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) override {
    GameLogPacket line;
    line.PlayerName = pl1;
    line.Player2Name = pl2;
    line.LogType = type;
    logs.push_back(line);
    ++calls;
  }
  // The rest belongs to leaving a match.
  void DisableCamera() override { ++calls; }
  void EnableZoomOut(bool, const engine::Vector3&, float) override { ++calls; }
  void ResetClientSectors() override { ++calls; }
  void DestroyAllCollectables() override { ++calls; }
  void DestroyAllCorpses() override { ++calls; }
  void ResetLeaderBoard() override { ++calls; }
  void ResetLogUI() override { ++calls; }
  void ResetQuestHelper() override { ++calls; }
  void ClearStatusText() override { ++calls; }
  void HideDeathScreen() override { ++calls; }
};

// Gives nearly every field its own value, so that two fields swapped in writing or reading change
// the bytes.
DeathSummaryPacket Summary(bool withReward) {
  DeathSummaryPacket summary;
  summary.DeathTime = 65;
  summary.ChallengeProgress = 3;
  summary.ChallengeFulfilled = true;
  // 258 is 0x0102, which fills two different bytes and so shows the byte order: 0, 0, 1, 2,
  // highest first.
  summary.KillingBlueprint = 258;
  summary.AttackerName = "Ulf";
  summary.AttackerInventory.Hair = 1;
  summary.AttackerInventory.Beard = 2;
  summary.AttackerInventory.Helmet = 3;
  summary.AttackerInventory.Torso = 4;
  summary.AttackerInventory.Shoulders = 5;
  summary.AttackerInventory.MainWeapon = 6;
  summary.AttackerInventory.OffHandWeapon = 7;
  summary.AttackerInventory.Amulet = 8;
  summary.AttackerTotalKills = 12;
  // Without the reward the list and the advice stay empty, and the packet ends in six zero bytes:
  // four for the reward count and two for the length of the advice.
  if (withReward) {
    TreasureLootResultPacket reward;
    reward.TreasureID = 4;
    reward.Coins = 100;
    reward.Gems = 2;
    TreasureItemLootResult item;
    item.ItemID = 9;
    item.ItemCategory = 7;
    item.ItemCount = 1;
    reward.Items.emplace(item);
    summary.TreasureRewards.Items.push_back(reward);
    summary.Advice = "Run";
  }
  return summary;
}

// Shared start of both death summaries in the table. Integers take four bytes, the flag one, and a
// string is led by a two-byte length, so "Ulf" is 0, 3 and its three letters.
const Bytes kSummaryHead = {
    0, 0, 0,   65,                                         // DeathTime
    0, 0, 0,   3,                                          // ChallengeProgress
    1,                                                     // ChallengeFulfilled
    0, 0, 1,   2,                                          // KillingBlueprint
    0, 3, 'U', 'l', 'f',                                   // AttackerName
    0, 0, 0,   1,   0,   0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4,  // inventory: hair, beard, helmet, torso
    0, 0, 0,   5,   0,   0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 8,  // shoulders, main, off-hand, amulet
    0, 0, 0,   12,                                         // AttackerTotalKills
};

// Takes the head by value, so appending to it leaves kSummaryHead unchanged.
Bytes Concat(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The coordinates are fractions a float holds exactly, so their bytes can be written down: 1.5 is
// 0x3FC00000 and 0.25 is 0x3E800000. The second item has the value -1 to show that negative
// numbers survive the trip.
CollectableListPacket Sector() {
  CollectableListPacket sector;
  sector.Sector_X = 2;
  sector.Sector_Y = -1;
  CollectablePacket rune;
  rune.X = 1.5F;
  rune.Y = -2.0F;
  rune.Value = 7;
  CollectablePacket removed;
  removed.X = 0.0F;
  removed.Y = 0.25F;
  removed.Value = -1;
  sector.Items = {rune, removed};
  return sector;
}

GameLogPacket Kill() {
  GameLogPacket line;
  line.PlayerName = "A";
  line.Player2Name = "B";
  line.LogType = GameLogType::Death;
  return line;
}

// One command: its packet as the server would build it, its exact bytes, and what the
// receiver was handed, written back to bytes.
struct Command {
  const char* name;
  GameServerCommandCode code;
  std::function<Bytes()> write;
  // Used in both directions: as the expected output of write and as the input of ProcessCommand.
  Bytes bytes;
  // Yields nothing if the receiver was not called, which fails the comparison with bytes instead
  // of reading an empty optional.
  std::function<std::optional<Bytes>(const Receivers&)> received;
};

std::optional<Bytes> ReceivedSector(const Receivers& r) {
  return r.sector ? std::optional(r.sector->ToBytes()) : std::nullopt;
}
std::optional<Bytes> ReceivedSummary(const Receivers& r) {
  return r.summary ? std::optional(r.summary->ToBytes()) : std::nullopt;
}
// Demands exactly one line, so a log delivered twice fails as well.
std::optional<Bytes> ReceivedLog(const Receivers& r) {
  return r.logs.size() == 1 ? std::optional(r.logs[0].ToBytes()) : std::nullopt;
}

const std::vector<Command>& Commands() {
  // Built on the first call and kept, so the tests that walk the table share one copy.
  static const std::vector<Command> commands = {
      {"CollectableList",
       GameServerCommandCode::UnveilCollectables,
       [] { return Sector().ToBytes(); },
       {
           0,    0,    0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    2,     // sector 2, -1; two items
           0x3F, 0xC0, 0, 0, 0xC0, 0,    0,    0,    0,    0,    0,    7,     // 1.5, -2, 7
           0,    0,    0, 0, 0x3E, 0x80, 0,    0,    0xFF, 0xFF, 0xFF, 0xFF,  // 0, 0.25, -1
       },
       ReceivedSector},
      {"DeathSummaryWithoutRewards", GameServerCommandCode::SendDeathSummary,
       [] { return Summary(false).ToBytes(); }, Concat(kSummaryHead, {0, 0, 0, 0, 0, 0}), ReceivedSummary},
      {"DeathSummaryWithRewards", GameServerCommandCode::SendDeathSummary,
       [] { return Summary(true).ToBytes(); },
       Concat(kSummaryHead,
              {
                  0, 0, 0,   1,                                            // one reward
                  0, 0, 0,   4,   0,   0, 0, 100, 0, 0, 0, 2,              // treasure, coins, gems
                  0, 0, 0,   1,   0,   0, 0, 9,   0, 0, 0, 7, 0, 0, 0, 1,  // one item: id, category, count
                  0, 3, 'R', 'u', 'n',                                     // Advice
              }),
       ReceivedSummary},
      {"GameLog",
       GameServerCommandCode::SendGameLog,
       [] { return Kill().ToBytes(); },
       {0, 1, 'A', 0, 1, 'B', 1},
       ReceivedLog},
  };
  return commands;
}

class ClientGSCommandHandlerTest : public ::testing::Test {
 protected:
  // Member initializers run before this body, so receivers already points to an object when it is
  // registered under both interfaces.
  ClientGSCommandHandlerTest() {
    MatchWorld::Set(receivers);
    MatchInterface::Set(receivers);
  }
  // Takes the fake services out again, so that they don't stay registered after the test.
  ~ClientGSCommandHandlerTest() override {
    MatchWorld::Reset();
    MatchInterface::Reset();
  }
  // Picks the error lines out of the captured console output, since the handler also writes info
  // lines, such as the one for a death packet.
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : capture.lines) {
      if (line.kind == engine::Console::Kind::Error) errors.push_back(line.text);
    }
    return errors;
  }

  std::shared_ptr<Receivers> receivers = std::make_shared<Receivers>();
  vellgard_test::ConsoleCapture capture;
};

TEST_F(ClientGSCommandHandlerTest, EachPayloadHasItsFixedBytesAndReachesItsReceiver) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    // A new object for each command starts the count at zero and keeps a payload from an earlier
    // round from passing as this one's. It must be registered again under both interfaces, which
    // still hold the old one.
    receivers = std::make_shared<Receivers>();
    MatchWorld::Set(receivers);
    MatchInterface::Set(receivers);
    EXPECT_EQ(command.write(), command.bytes);
    ClientGSCommandHandler::ProcessCommand(command.code, command.bytes);
    EXPECT_EQ(receivers->calls, 1);
    EXPECT_EQ(command.received(*receivers), command.bytes);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ClientGSCommandHandlerTest, ReceiversSeeTheFieldsRead) {
  ClientGSCommandHandler::ProcessCommand(GameServerCommandCode::UnveilCollectables, Sector().ToBytes());
  ASSERT_TRUE(receivers->sector);
  EXPECT_EQ(receivers->sector->Sector_X, 2);
  ASSERT_EQ(receivers->sector->Items.size(), 2U) << "negative values are the registry's to remove";
  EXPECT_EQ(receivers->sector->Items[1].Value, -1);

  ClientGSCommandHandler::ProcessCommand(GameServerCommandCode::SendDeathSummary, Summary(false).ToBytes());
  ASSERT_TRUE(receivers->summary);
  EXPECT_TRUE(receivers->summary->TreasureRewards.Items.empty());
  EXPECT_EQ(receivers->summary->AttackerName, "Ulf");
  EXPECT_EQ(receivers->summary->AttackerInventory.Amulet, 8);
  // Other lines may be captured too, so the search accepts a match anywhere. 65 is the DeathTime
  // set by Summary.
  bool logged = false;
  for (const auto& line : capture.lines) {
    logged |= line.kind == engine::Console::Kind::Info &&
              line.text.ends_with("[NETWORK] Received death packet: 65");
  }
  EXPECT_TRUE(logged);

  // Sets the first name alone; the type left at its default must arrive as Arrival.
  GameLogPacket arrival;
  arrival.PlayerName = "C";
  ClientGSCommandHandler::ProcessCommand(GameServerCommandCode::SendGameLog, arrival.ToBytes());
  ClientGSCommandHandler::ProcessCommand(GameServerCommandCode::SendGameLog, Kill().ToBytes());
  // Both logs are kept in the order they were sent, the arrival first and the kill second.
  ASSERT_EQ(receivers->logs.size(), 2U);
  EXPECT_EQ(receivers->logs[0].PlayerName, "C");
  EXPECT_EQ(receivers->logs[0].LogType, GameLogType::Arrival);
  EXPECT_EQ(receivers->logs[1].Player2Name, "B");
  EXPECT_EQ(receivers->logs[1].LogType, GameLogType::Death);
}

TEST_F(ClientGSCommandHandlerTest, CodesWithoutACommandAreLoggedAndDropped) {
  struct Case {
    int code;
    const char* shown;
  };
  // Code 0 is printed by its name, the others by their number.
  const Case cases[] = {{0, "Unset"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    capture.lines.clear();
    // The payload is a well-formed log line, so the code alone can be the cause of the error.
    ClientGSCommandHandler::ProcessCommand(static_cast<GameServerCommandCode>(c.code), Kill().ToBytes());
    const auto errors = Errors();
    // Must stop the test here if it fails, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].ends_with(std::string("[NETWORK] Invalid gs command messageCode id: ") + c.shown))
        << errors[0];
  }
  EXPECT_EQ(receivers->calls, 0);
}

TEST_F(ClientGSCommandHandlerTest, PayloadCutAnywhereIsDroppedWithAnErrorLine) {
  for (const Command& command : Commands()) {
    // Tries each length from zero to one byte short of complete. The seven bytes of GameLog give
    // cuts of 0 to 6 bytes. Even the longest cut must not reach a receiver, so a payload has to be
    // read to its end before it is passed on.
    for (std::size_t length = 0; length < command.bytes.size(); ++length) {
      SCOPED_TRACE(std::string(command.name) + " cut to " + std::to_string(length));
      capture.lines.clear();
      const Bytes cut(command.bytes.begin(), command.bytes.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_NO_THROW(ClientGSCommandHandler::ProcessCommand(command.code, cut));
      const auto errors = Errors();
      ASSERT_EQ(errors.size(), 1U);
      EXPECT_NE(errors[0].find("Dropped unreadable gs command"), std::string::npos) << errors[0];
    }
  }
  EXPECT_EQ(receivers->calls, 0);
}

TEST_F(ClientGSCommandHandlerTest, CountsBeyondThePayloadAreDropped) {
  struct Case {
    const char* name;
    GameServerCommandCode code;
    Bytes bytes;
  };
  // 0x7FFFFFFF announces 2147483647 entries, with 12 bytes following for collectables and 6 for
  // rewards. The second case announces two collectables, which need 24 bytes, and has 13, so the
  // first could be read but the second could not. The last case claims a name of 32767 bytes with
  // four left.
  const Case cases[] = {
      {"collectables",
       GameServerCommandCode::UnveilCollectables,
       {0, 0, 0, 1, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"one collectable short",
       GameServerCommandCode::UnveilCollectables,
       {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"treasure rewards", GameServerCommandCode::SendDeathSummary,
       Concat(kSummaryHead, {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0})},
      {"name longer than the payload", GameServerCommandCode::SendGameLog, {0x7F, 0xFF, 'A', 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capture.lines.clear();
    EXPECT_NO_THROW(ClientGSCommandHandler::ProcessCommand(c.code, c.bytes));
    // One error per payload: the handler gives up at the bad count and does not report entry after
    // entry.
    EXPECT_EQ(Errors().size(), 1U);
  }
  EXPECT_EQ(receivers->calls, 0);
}

}  // namespace
}  // namespace Vellgard
