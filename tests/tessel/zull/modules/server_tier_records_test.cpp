/*
 * Checks how the records shared between server tiers are written to bytes, read back and printed.
 * RoundTrip writes a record and reads it into a fresh one, while other tests compare against
 * literal bytes or text. Some fields deliberately differ between these forms: an inventory is
 * printed but not sent, long texts are shortened in print, and a bundle's Updated value is neither
 * sent nor copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exception.h"
#include "support/scoped_time_zone.h"
#include "tessel/utils/date_converter.h"
#include "tessel/zull/modules/asset_bundle/asset_bundle_db_entry.h"
#include "tessel/zull/modules/asset_bundle/asset_bundle_packet.h"
#include "tessel/zull/modules/npc/complete_npc_list_packet.h"
#include "tessel/zull/modules/npc/npc_complete.h"
#include "tessel/zull/modules/npc/npc_id_packet.h"
#include "tessel/zull/modules/root/game_log_db_entry.h"
#include "tessel/zull/modules/root/game_server_db_entry.h"

namespace Tessel::MasterServer {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Networking::SerializablePacket;

// The copy starts from T's defaults, so a field missing from the bytes keeps its default and shows
// up in a comparison.
template <typename T>
T RoundTrip(const T& packet) {
  T copy;
  SerializablePacket::FromBytes(packet.ToBytes(), copy);
  return copy;
}

TEST(ServerTierRecords, GameLogKeepsItsIdsAndInstant) {
  // POSIX zone text counts hours west of UTC, so -2 means two hours ahead of it.
  vellgard_test::ScopedTimeZone zone("XXX-2");
  GameLogDbEntry log;
  // Parsed from upper-case hex; the bytes checked below hold the same id in lower case.
  log._id = Utils::DocumentId::Parse("65A1F0C2B3D4E5F601234567");
  log.PlayerID = Utils::DocumentId::Parse("0123456789abcdef01234567");
  log.Map = 2;
  log.SurviveTime = 95;
  log.Kills = 4;
  log.Runes = 7;
  log.Coins = 30;
  // The inner value supplies the ticks of the calendar date, and the outer one marks those ticks
  // as UTC.
  log.When = Utils::DateTime(Utils::DateTime(2024, 5, 1, 12, 0, 0).GetTicks(), Utils::DateTimeKind::Utc);
  const Bytes bytes = log.ToBytes();
  // An id takes 26 bytes, a two-byte length and 24 hex digits, and there are two of them. The five
  // integers take 20. The last 30 fit a length and the 28 characters of
  // 2024-05-01T12:00:00.0000000Z.
  ASSERT_EQ(bytes.size(), 26u + 5 * 4 + 26 + 30);
  EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 26), "65a1f0c2b3d4e5f601234567");

  const GameLogDbEntry back = RoundTrip(log);
  EXPECT_EQ(back._id, log._id);
  EXPECT_EQ(back.PlayerID, log.PlayerID);
  EXPECT_EQ(back.SurviveTime, 95);
  EXPECT_EQ(back.Coins, 30);
  // Equal although one is UTC and the other local: noon UTC comes back as 14:00 at +02:00, the
  // same instant.
  EXPECT_EQ(back.When, log.When);
  EXPECT_EQ(back.When.Kind(), Utils::DateTimeKind::Local);
  EXPECT_EQ(Utils::DateConverter::DateTimeToString(back.When), "2024-05-01T14:00:00.0000000+02:00");
}

TEST(ServerTierRecords, SpawnerBytesAndText) {
  NPCSpawnerDbEntry spawner;
  spawner.SpawnerID = 1;
  spawner.SpawnerName = "S";
  spawner.NPCID = 2;
  spawner.IsActive = true;
  // Thirteen characters, so the text form can show the config whole and then again cut to ten.
  spawner.SpawnerConfig = "0123456789abc";
  spawner.Scene = 3;
  spawner.PositionX = 1.5f;
  spawner.PositionY = 0.0f;
  spawner.PositionZ = -2.0f;
  spawner.SpawnerType = 4;
  // The spawner type travels last although the text prints it second. 1.5f is 3F C0 00 00 and
  // -2.0f is C0 00 00 00.
  const Bytes expected = {0, 0, 0, 1, 0, 1, 'S', 0, 0, 0, 2, 0x01, 0, 13, '0', '1', '2', '3', '4', '5', '6', '7', '8',
                          '9', 'a', 'b', 'c', 0, 0, 0, 3, 0x3F, 0xC0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 4};
  EXPECT_EQ(spawner.ToBytes(), expected);
  EXPECT_EQ(RoundTrip(spawner).PositionX, 1.5f);
  EXPECT_EQ(spawner.ToString(),
            "NPCSpawnerDbEntry[SpawnerID=1,SpawnerType=4,NPCID = 2,SpawnerName=S,IsActive=True,"
            "SpawnerConfig=0123456789abc,Scene=3,Position=[1.5,0,-2],SpawnerConfig=0123456789]");
}

TEST(ServerTierRecords, BrainTextShortensCodeAndConfig) {
  // The fields are optional so that the table can hold both a missing and an empty config; both
  // print as /empty/.
  struct Case {
    std::optional<std::string> code;
    std::optional<std::string> config;
    const char* text;
  };
  const Case cases[] = {
      {"abc", "", "NPCBrainDbEntry[BrainID=5,BrainType=1,BrainCode=abc,BrainConfig =/empty/]"},
      {"abcdefghijklmnopqrstuvwxy", std::nullopt,
       "NPCBrainDbEntry[BrainID=5,BrainType=1,BrainCode=abcdefghij,BrainConfig =/empty/]"},
      {"0123456789", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "NPCBrainDbEntry[BrainID=5,BrainType=1,BrainCode=0123456789,BrainConfig =\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9]"},
  };
  // Ten characters are kept. A code of exactly ten stays whole, and the accented config keeps ten
  // letters of two bytes each, so the limit counts characters and not bytes.
  for (const Case& c : cases) {
    NPCBrainDbEntry brain;
    brain.BrainID = 5;
    brain.BrainType = 1;
    brain.BrainCode = c.code;
    brain.BrainConfig = c.config;
    EXPECT_EQ(brain.ToString(), c.text);
  }
}

TEST(ServerTierRecords, CompleteNpcTextListsItsInventory) {
  NPCDbEntry npc;
  npc.NPCID = 7;
  npc.NPCName = "Troll";
  npc.BodyType = 2;
  npc.BrainID = 3;
  npc.HP = 100;
  NPCComplete complete(npc);
  EXPECT_EQ(complete.ToString(), "NPCComplete[NPCID=7,NPCName=Troll,BodyType = 2,BrainID=3,HP=100,Inventory[empty]]");
  NPCInventoryDbEntry item;
  item.InventoryID = 1;
  item.ItemID = 12;
  item.SlotID = 3;
  item.NPCID = 7;
  // The inventory already exists after construction from a plain record, so an item can be added
  // at once.
  complete.Inventory->push_back(item);
  EXPECT_EQ(complete.ToString(),
            "NPCComplete[NPCID=7,NPCName=Troll,BodyType = 2,BrainID=3,HP=100,Inventory[\n"
            "  NPCInventoryDbEntry[InventoryID=1,ItemID=12,SlotID = 3,NPCID=7]\n]]");
  EXPECT_EQ(npc.GetCopy().ToString(), "NPCDbEntry[NPCID=7,NPCName=Troll,BodyType = 2,BrainID=3,HP=100]");
  // Only the character's own fields travel.
  EXPECT_EQ(complete.ToBytes(), npc.ToBytes());
}

TEST(ServerTierRecords, ListPacketsAndTheirEmptyForms) {
  CompleteNPCListPacket empty;
  // Sixteen zero bytes are four counts of 0, one for each list. Reading them creates empty lists,
  // whereas a newly made packet has none and throws when written.
  SerializablePacket::FromBytes(Bytes(16, 0), empty);
  ASSERT_TRUE(empty.NPCs && empty.Brains && empty.Inventory && empty.Spawners);
  EXPECT_TRUE(empty.Spawners->Items.empty());
  EXPECT_EQ(empty.ToBytes(), Bytes(16, 0));
  EXPECT_THROW(CompleteNPCListPacket().ToBytes(), engine::ArgumentNullException);

  AssetBundleDbEntry bundle;
  bundle.BundleID = 9;
  bundle.BundleName = "maps";
  bundle.BundleHash = "h";
  bundle.BundleType = 1;
  bundle.Updated = "yesterday";
  AssetBundlePacket bundles(bundle);
  // One entry: count 1, id 9, "maps", "h" and type 1.
  const Bytes expected = {0, 0, 0, 1, 0, 0, 0, 9, 0, 4, 'm', 'a', 'p', 's', 0, 1, 'h', 0, 0, 0, 1};
  EXPECT_EQ(bundles.ToBytes(), expected);
  EXPECT_FALSE(bundle.GetCopy().Updated);
  EXPECT_EQ(bundle.GetCopy().BundleName, "maps");

  NPCIDPacket id;
  id.ObjectID = -2;
  EXPECT_EQ(id.ToBytes(), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(ServerTierRecords, GameServerRecordRejectsAMalformedId) {
  GameServerDbEntry server;
  server._id = Utils::DocumentId::Parse("65a1f0c2b3d4e5f601234567");
  server.SceneID = 1;
  server.Username = "gs";
  server.Password = "pw";
  server.MaxPlayers = 20;
  Bytes bytes = server.ToBytes();
  EXPECT_EQ(RoundTrip(server).MaxPlayers, 20);
  // Byte 2 is the first hex digit of the id, after its two-byte length. 'z' is no hex digit, so
  // reading must throw.
  bytes[2] = 'z';
  GameServerDbEntry back;
  EXPECT_THROW(SerializablePacket::FromBytes(bytes, back), engine::FormatException);
}

}  // namespace
}  // namespace Tessel::MasterServer
