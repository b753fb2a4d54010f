/*
 * Pins the numeric operation codes and the byte layout of the root server packets, then checks how
 * a loot result becomes a list of drops. Expected bytes are written out by hand, so a change in
 * field order, integer width or byte order shows up as a mismatch. Some packets are only written,
 * some only read, and the treasure and quest packets are read and written back to the same bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exception.h"
#include "game/network/root_master_server/click_log.h"
#include "game/network/root_master_server/id_list_packet.h"
#include "game/network/root_master_server/inventory_change_packet.h"
#include "game/network/root_master_server/player_progress_change_packet.h"
#include "game/network/root_master_server/quest_progress_change_packet.h"
#include "game/network/root_master_server/ranking_packet.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::SerializablePacket;

TreasureItemLootResult Item(std::int32_t id, std::int32_t category, std::int32_t count) {
  TreasureItemLootResult item;
  item.ItemID = id;
  item.ItemCategory = category;
  item.ItemCount = count;
  return item;
}

TEST(ServerProtocolCodes, WireValues) {
  using Op = ServerProtocolCodes;
  const std::pair<Op, std::int16_t> values[] = {
      {Op::ROOT_CLIENT_CHANGES_INVENTORY, 0},
      {Op::ROOT_CLIENT_REQUESTS_GAME_SERVER, 2},
      {Op::ROOT_CLIENT_STARTS_QUEST, 4},
      {Op::ROOT_CLIENT_RATES_GAME, 8},
      {Op::ROOT_CLIENT_CREATES_CLICK_LOG, 10},
      {Op::ROOT_CLIENT_BUYS_TREASURE, 11},
      {Op::ROOT_CLIENT_DELETES_ACCOUNT, 18},
      {Op::ROOT_ADMIN_CLIENT_REQUESTS_LOGIN_LOGS, 1000},
      {Op::ROOT_ADMIN_CLIENT_REQUESTS_PLAYER_LIST, 1008},
      {Op::ROOT_GAMESERVER_REQUESTS_GAME_CHARACTER, 3000},
      {Op::ROOT_GAMESERVER_ADDS_GAME_LOG, 3003},
  };
  for (const auto& [op, value] : values) EXPECT_EQ(static_cast<std::int16_t>(op), value);
  // Every code is consecutive within its range except the unused 3.
  const auto& names = EnumNameTable<Op>::kNames;
  // A gap of 1 demands ascending codes without duplicates, since a repeated code would give 0. The
  // jump from 2 to 4 is let through for ROOT_CLIENT_STARTS_QUEST alone, and the first admin and
  // game server codes may follow at any distance.
  for (std::size_t i = 1; i < names.size(); ++i) {
    const int gap = static_cast<int>(names[i].second) - static_cast<int>(names[i - 1].second);
    const bool rangeStart = names[i].second == Op::ROOT_ADMIN_CLIENT_REQUESTS_LOGIN_LOGS ||
                            names[i].second == Op::ROOT_GAMESERVER_REQUESTS_GAME_CHARACTER;
    EXPECT_TRUE(rangeStart || gap == 1 || (names[i].second == Op::ROOT_CLIENT_STARTS_QUEST && gap == 2))
        << names[i].first;
  }
}

TEST(RootPackets, FixedBytes) {
  IDListPacket ids;
  ids.Items = {4, 9};
  // Integers are four bytes with the highest byte first, and a list starts with its count: 2, then
  // 4 and 9.
  EXPECT_EQ(ids.ToBytes(), (Bytes{0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 9}));

  ClickLog click;
  click.X = 0.5f;
  click.Y = 1.0f;
  click.IsMouseUp = true;
  // Floats use their IEEE 754 bits in the same byte order: 0.5 is 3F000000 and 1.0 is 3F800000.
  // The bool takes a single byte, which makes nine in total.
  EXPECT_EQ(click.ToBytes(), (Bytes{0x3F, 0, 0, 0, 0x3F, 0x80, 0, 0, 1}));

  // ForUpgrade writes item type 8 as 7, while ForEquip keeps 8. Type 3 passes through ForUpgrade
  // unchanged.
  EXPECT_EQ(InventoryChangePacket::ForUpgrade(8, 3).ToBytes(), (Bytes{0, 0, 0, 7, 0, 0, 0, 3}));
  EXPECT_EQ(InventoryChangePacket::ForEquip(8, 3).ToBytes(), (Bytes{0, 0, 0, 8, 0, 0, 0, 3}));
  EXPECT_EQ(InventoryChangePacket::ForUpgrade(3, 5).ItemType, 3);
}

TEST(RootPackets, ReadingCreatesNestedRecordsAndAppends) {
  // Seven integers: treasure 2, 120 coins, 50 gems, a list count of 1, then the three fields of
  // one item beginning with ID 12. The Items list is absent until reading creates it.
  const Bytes treasure = {0, 0, 0, 2, 0, 0,  0, 120, 0, 0, 0, 50, 0, 0,
                          0, 1, 0, 0, 0, 12, 0, 0,   0, 7, 0, 0,  0, 2};
  TreasureLootResultPacket result;
  SerializablePacket::FromBytes(treasure, result);
  EXPECT_EQ(result.TreasureID, 2);
  EXPECT_EQ(result.Coins, 120);
  EXPECT_EQ(result.Gems, 50);
  ASSERT_TRUE(result.Items);
  ASSERT_EQ(result.Items->Items.size(), 1u);
  EXPECT_EQ(result.Items->Items[0].ItemID, 12);
  EXPECT_EQ(result.ToBytes(), treasure);

  // Order 17 and a count of 1 come first. The name has a two-byte length before its single
  // character, and of the four integers after it the last is the helmet, 3.
  const Bytes ranking = {0, 0, 0, 17, 0, 0, 0, 1, 0, 1, 'A', 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3};
  RankingPacket rank;
  SerializablePacket::FromBytes(ranking, rank);
  EXPECT_EQ(rank.CurrentPlayerOrder, 17);
  ASSERT_EQ(rank.TopPlayers->Items.size(), 1u);
  EXPECT_EQ(rank.TopPlayers->Items[0].Name, "A");
  EXPECT_EQ(rank.TopPlayers->Items[0].Helmet, 3);

  IDListPacket ids;
  // Reading does not clear the list: the 1 already there stays in front of the 5 from the bytes. A
  // packet object that is reused for a second read therefore keeps its old entries.
  ids.Items = {1};
  SerializablePacket::FromBytes(Bytes{0, 0, 0, 1, 0, 0, 0, 5}, ids);
  EXPECT_EQ(ids.Items, (std::vector<std::int32_t>{1, 5}));

  PlayerProgressChangePacket progress;
  // A nested record that was never set cannot be written and throws. Reading the bytes below
  // creates both records, and the closing zero count leaves Rewards present but empty.
  EXPECT_THROW(progress.ToBytes(), engine::ArgumentNullException);
  SerializablePacket::FromBytes(Bytes{0, 1, 'u', 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0}, progress);
  EXPECT_EQ(progress.Funds->Gems, 2);
  EXPECT_TRUE(progress.Rewards->Items.empty());

  QuestProgressChangePacket quest;
  EXPECT_THROW(quest.ToBytes(), engine::ArgumentNullException);
  const std::string expiration = "0001-01-01T00:00:00.0000000";
  // The date is sent as text of 27 characters, with its length in two bytes. The high length byte
  // is fixed at 0 here, so the text must stay below 256 characters. The 1 appended after it is the
  // Fulfilled flag.
  Bytes questBytes = {0, 1, 'q', 0, 0, 0, 4, 0, 0, 0, 2, 0, static_cast<std::uint8_t>(expiration.size())};
  questBytes.insert(questBytes.end(), expiration.begin(), expiration.end());
  questBytes.push_back(1);
  SerializablePacket::FromBytes(questBytes, quest);
  EXPECT_EQ(quest.UserID, "q");
  EXPECT_EQ(quest.Quest->QuestID, 4);
  EXPECT_TRUE(quest.Quest->Fulfilled);
  EXPECT_EQ(quest.ToBytes(), questBytes);
}

TEST(RootPackets, FinalDropPutsCoinsFirstAndSkipsGems) {
  TreasureLootResultPacket result;
  // The 50 gems add no drop, so only the two items come out, in list order.
  result.Gems = 50;
  result.Items.emplace();
  result.Items->Items = {Item(12, 7, 2), Item(3, 3, 1)};
  auto drops = result.GetFinalDrop();
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].Item->ItemID, 12);
  EXPECT_EQ(drops[1].Item->ItemID, 3);

  // Coins form a drop of their own that carries no item, even when the item list is empty.
  result.Coins = 120;
  result.Items->Items.clear();
  drops = result.GetFinalDrop();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].Coins, 120);
  EXPECT_FALSE(drops[0].Item);

  // Here Items was never created, and that counts as no drops rather than as an error.
  EXPECT_TRUE(TreasureLootResultPacket().GetFinalDrop().empty());
}

}  // namespace
}  // namespace Vellgard
