/*
 * Checks how the player document is read from and written to bytes, using one hand-built minimal
 * document as the base. Tests read it as it stands, cut it, overwrite single bytes or splice
 * longer fields into it at known offsets. Reading and writing are not mirror images: ids come back
 * in lowercase, and dates come back in full, in local form when they had a zone. The last tests
 * cover the defaults of a new document and the field order of the smaller records.
 */
#include "game/network/data_packets/player_db_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exception.h"
#include "support/scoped_time_zone.h"
#include "tessel/utils/date_converter.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::SerializablePacket;
using Tessel::Utils::DateConverter;
using Tessel::Utils::DateTimeKind;

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  // Parts are joined without separators, so each must already carry its own length or count.
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Builds a text as it appears in the data: a two-byte length, high byte first, then the
// characters. A text of 27 characters starts with 0x00, 0x1B. Two bytes hold lengths up to 65535.
Bytes Text(const std::string& text) {
  Bytes out{static_cast<std::uint8_t>(text.size() >> 8), static_cast<std::uint8_t>(text.size())};
  for (char c : text) out.push_back(static_cast<std::uint8_t>(c));
  return out;
}

// The smallest document: one-letter name, every list empty, every date an empty text.
// clang-format off
const Bytes kMinimalDocument = {
    0x00, 0x18, '6', '5', 'A', '1', 'F', '0', 'C', '2', 'B', '3', 'D', '4', 'E', '5', 'F', '6',  // _id
    '0', '1', '2', '3', '4', '5', '6', '7',                                                     //
    0x00, 0x01, 'V',                                                                            // Name
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00,  // Inventory:
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // hair..amulet
    0x00, 0x00, 0x00, 0x00,                                                                      // UnlockedItems
    0x00, 0x00, 0x01, 0x2C, 0x00, 0x00, 0x00, 0x05,                                              // Funds 300, 5
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                            // ActiveQuest
    0x00, 0x00, 0x00, 0x00,                                                                      // CompletedQuests
    0x00, 0x00, 0x00, 0x00,                                                                      // BoughtProducts
    0x00, 0x00, 0x00, 0x04,                                                                      // GivenRating
    0x00, 0x00,                                                                                  // Created
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // TimeSpent
    0x00, 0x00, 0x00, 0x00,                                                                      //
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // FundStats
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                                              //
    0x00, 0x00, 0x00, 0x0A,                                                                      // LoginCount
    0x00, 0x00, 0x00, 0x2A,                                                                      // Kills
    0x00, 0x00,                                                                                  // NextTime...
    0x00, 0x00, 0x00, 0x00,                                                                      // Offers
    0x00, 0x00, 0x00, 0x03,                                                                      // DailyReward...
};
// clang-format on

// Where fields of the minimal document start.
constexpr std::ptrdiff_t kUnlockedAt = 61, kFundsAt = 65, kExpirationAt = 81, kCreatedAt = 96,
                         kTimeSpentAt = 98, kNextDailyAt = 150;

// Takes the bytes from `from` up to but not including `to`. The offsets add up the fields before
// them: 26 bytes of id, 3 of name and 32 of inventory put UnlockedItems at 61. They hold for the
// minimal document alone, since any longer field moves all that follow.
Bytes Slice(std::ptrdiff_t from, std::ptrdiff_t to) {
  return Bytes(kMinimalDocument.begin() + from, kMinimalDocument.begin() + to);
}

// Lets exceptions from the parser through, which the failure tests rely on.
PlayerDbEntry Read(const Bytes& bytes) {
  PlayerDbEntry document;
  SerializablePacket::FromBytes(bytes, document);
  return document;
}

TEST(PlayerDbEntry, ReadsTheMinimalDocument) {
  // Guards the offsets above: a byte added to or lost from the table would shift them, so the test
  // stops here.
  ASSERT_EQ(kMinimalDocument.size(), 160u);
  const PlayerDbEntry document = Read(kMinimalDocument);
  // The bytes spell the id in uppercase; the parsed id prints in lowercase.
  EXPECT_EQ(document._id.ToString(), "65a1f0c2b3d4e5f601234567");
  EXPECT_EQ(document.Name, "V");
  ASSERT_TRUE(document.Inventory);
  EXPECT_EQ(document.Inventory->Hair, 1);
  EXPECT_EQ(document.Inventory->Beard, 2);
  EXPECT_EQ(document.Inventory->Helmet, 3);
  EXPECT_EQ(document.Inventory->MainWeapon, 7);
  EXPECT_EQ(document.Inventory->Amulet, 0);
  EXPECT_TRUE(document.UnlockedItems.empty());
  EXPECT_TRUE(document.CompletedQuests.empty());
  EXPECT_TRUE(document.BoughtProducts.empty());
  EXPECT_TRUE(document.Offers.empty());
  EXPECT_EQ(document.Funds->Coins, 300);
  EXPECT_EQ(document.Funds->Gems, 5);
  EXPECT_EQ(document.ActiveQuest->QuestID, 0);
  // An empty date text is accepted and reads as the minimum date, zero ticks.
  EXPECT_EQ(document.ActiveQuest->Expiration.GetTicks(), 0);
  EXPECT_EQ(document.GivenRating, 4);
  EXPECT_EQ(document.Created.GetTicks(), 0);
  EXPECT_EQ(document.LoginCount, 10);
  EXPECT_EQ(document.Kills, 42);
  EXPECT_EQ(document.NextTimeCollectedDailyReward.GetTicks(), 0);
  EXPECT_EQ(document.DailyRewardCollectedCount, 3);
  // The data has no field for this id, so reading leaves it unset.
  EXPECT_FALSE(document.PlayGamesID);

  // The short form copies the name and kills, and takes hair, beard and helmet out of the
  // inventory.
  const PlayerDbSimplified simplified = document.GetSimplified();
  EXPECT_EQ(simplified.Name, "V");
  EXPECT_EQ(simplified.Kills, 42);
  EXPECT_EQ(simplified.Hair, 1);
  EXPECT_EQ(simplified.Beard, 2);
  EXPECT_EQ(simplified.Helmet, 3);
}

TEST(PlayerDbEntry, WritesBackWithLowercaseIdAndFullMinimumDates) {
  const std::string minimum = "0001-01-01T00:00:00.0000000";
  Bytes expected = kMinimalDocument;
  const std::string lower = "65a1f0c2b3d4e5f601234567";
  // Skips the two length bytes. Both spellings have 24 characters, so nothing moves.
  std::copy(lower.begin(), lower.end(), expected.begin() + 2);
  // Each empty date text grows to the full minimum date.
  const Bytes date = Text(minimum);
  // Goes from the back to the front, so that each replacement leaves the offsets still to be used
  // intact. Every round swaps 2 bytes for 29, a length plus 27 characters, and the result grows
  // from 160 to 241 bytes.
  for (std::ptrdiff_t at : {kNextDailyAt, kCreatedAt, kExpirationAt}) {
    expected.erase(expected.begin() + at, expected.begin() + at + 2);
    expected.insert(expected.begin() + at, date.begin(), date.end());
  }
  EXPECT_EQ(Read(kMinimalDocument).ToBytes(), expected);
}

TEST(PlayerDbEntry, EveryTruncationFailsWithEndOfStream) {
  // Covers each length from 0 to 159. A cut exactly between two fields must fail as well, so no
  // trailing field counts as optional.
  for (std::size_t length = 0; length < kMinimalDocument.size(); ++length) {
    const Bytes cut(kMinimalDocument.begin(), kMinimalDocument.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(Read(cut), engine::EndOfStreamException) << "length " << length;
  }
}

TEST(PlayerDbEntry, CorruptedBytesReadOrFailCleanly) {
  // Every byte set to each of a few values: counts turn huge or negative, texts run past
  // the end. Each read either succeeds or fails with one of the system's errors.
  for (std::size_t at = 0; at < kMinimalDocument.size(); ++at) {
    // Four values at 160 positions make 640 reads.
    for (std::uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
      Bytes bytes = kMinimalDocument;
      bytes[at] = value;
      try {
        // An exception of another type, such as std::bad_alloc after a huge count, is not caught
        // below and fails the test.
        Read(bytes);
      } catch (const engine::Exception&) {
      }
    }
  }
}

TEST(PlayerDbEntry, MalformedIdOrDateFailsWithFormatError) {
  Bytes badId = kMinimalDocument;
  // Index 5 is the fourth character of the id, after the two length bytes. The length stays right,
  // so the failure comes from the character, which is no hex digit.
  badId[5] = 'X';
  EXPECT_THROW(Read(badId), engine::FormatException);

  Bytes badDate = kMinimalDocument;  // Created "2024-05-01" is not the round-trip form
  const Bytes date = Text("2024-05-01");
  // Removes the two bytes of the empty text, then puts the new text with its own length in the
  // same place, so the fields behind it still line up.
  badDate.erase(badDate.begin() + kCreatedAt, badDate.begin() + kCreatedAt + 2);
  badDate.insert(badDate.begin() + kCreatedAt, date.begin(), date.end());
  EXPECT_THROW(Read(badDate), engine::FormatException);
}

TEST(PlayerDbEntry, NegativeListCountReadsNoEntries) {
  Bytes bytes = kMinimalDocument;
  // Four 0xFF bytes form -1 as a signed 32-bit number. The count is treated as an empty list, not
  // as an error, and reading goes on with Funds.
  for (int i = 0; i < 4; ++i) bytes[kUnlockedAt + i] = 0xFF;  // UnlockedItems count -1
  EXPECT_TRUE(Read(bytes).UnlockedItems.empty());
}

TEST(PlayerDbEntry, ReadsListsAndZonedDatesInWireOrder) {
  // POSIX zone strings count westward, so "XXX-2" means two hours ahead of UTC. The fixed zone
  // makes the local times below independent of the machine.
  vellgard_test::ScopedTimeZone zone("XXX-2");
  // A count of one, then type 7, id 12, count 2 and level 3.
  const Bytes unlocked = {0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0, 3};
  const Bytes quests = {0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 9};
  // The list count comes first, then each product as a text with its length.
  const Bytes products = Concat({{0, 0, 0, 1}, Text("gems_100")});
  const Bytes offers = Concat({{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 50, 0, 0, 0, 0},  // type, coins, gems
                               {0, 0, 0, 12, 0, 0, 0, 7, 0, 0, 0, 2},              // item: id first
                               Text("2024-05-02T00:00:00.0000000Z"),
                               {1}});
  // Replaces the empty lists and dates with filled ones and takes the unchanged stretches from the
  // minimal document. The order of the parts is the order of the fields, so a missing or misplaced
  // part would shift everything after it.
  const Bytes bytes = Concat({Slice(0, kUnlockedAt),
                              unlocked,
                              Slice(kFundsAt, kFundsAt + 8),
                              {0, 0, 0, 5, 0, 0, 0, 8},
                              Text("2024-05-01T12:30:45.1234567+05:00"),
                              {1},  // ActiveQuest
                              quests,
                              products,
                              {0, 0, 0, 0},
                              Text("2024-05-01T12:30:45.1234567Z"),
                              Slice(kTimeSpentAt, kNextDailyAt),
                              {0, 0},
                              offers,
                              {0, 0, 0, 3}});
  const PlayerDbEntry document = Read(bytes);
  ASSERT_EQ(document.UnlockedItems.size(), 1u);
  EXPECT_EQ(document.UnlockedItems[0].ItemType, 7);
  EXPECT_EQ(document.UnlockedItems[0].ItemID, 12);
  EXPECT_EQ(document.UnlockedItems[0].Count, 2);
  EXPECT_EQ(document.UnlockedItems[0].Level, 3);
  EXPECT_EQ(document.ActiveQuest->QuestID, 5);
  EXPECT_EQ(document.ActiveQuest->Progress, 8);
  EXPECT_TRUE(document.ActiveQuest->Fulfilled);
  // 12:30:45 at +05:00 is 07:30:45 UTC, which is 09:30:45 in the test's zone. The seven decimals
  // survive the conversion.
  EXPECT_EQ(DateConverter::DateTimeToString(document.ActiveQuest->Expiration),
            "2024-05-01T09:30:45.1234567+02:00");
  EXPECT_EQ(document.CompletedQuests, (std::vector<std::int32_t>{4, 9}));
  EXPECT_EQ(document.BoughtProducts, (std::vector<std::string>{"gems_100"}));
  // A date with a zone mark is turned into local time, even when the mark is Z: 12:30:45 UTC
  // becomes 14:30:45.
  EXPECT_EQ(document.Created.Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateConverter::DateTimeToString(document.Created), "2024-05-01T14:30:45.1234567+02:00");
  ASSERT_EQ(document.Offers.size(), 1u);
  EXPECT_EQ(document.Offers[0].OfferType, 2);
  EXPECT_EQ(document.Offers[0].CoinCost, 50);
  // The offer's item stores its id before its category, the reverse of an unlocked item, so 12 and
  // 7 would trade places if the layouts were mixed up.
  EXPECT_EQ(document.Offers[0].Item->ItemID, 12);
  EXPECT_EQ(document.Offers[0].Item->ItemCategory, 7);
  EXPECT_TRUE(document.Offers[0].Used);
  // An offer sent back carries its expiration in local form.
  EXPECT_EQ(document.Offers[0].ToBytes(), Concat({Bytes(offers.begin() + 4, offers.begin() + 28),
                                                  Text("2024-05-02T02:00:00.0000000+02:00"),
                                                  {1}}));
}

TEST(PlayerDbEntry, ConstructionDefaults) {
  // Taken before the document is constructed, so Created can be compared without knowing the exact
  // time.
  const auto before = Tessel::Utils::DateTime::UtcNow();
  const PlayerDbEntry document;
  EXPECT_EQ(document._id.ToString(), "000000000000000000000000");
  EXPECT_FALSE(document.Name);
  EXPECT_FALSE(document.Inventory);
  EXPECT_FALSE(document.Funds);
  EXPECT_FALSE(document.ActiveQuest);
  EXPECT_EQ(document.Created.Kind(), DateTimeKind::Utc);
  EXPECT_GE(document.Created, before);
  // Both dates must hold the same instant, not two separate readings of the clock.
  EXPECT_EQ(document.NextTimeCollectedDailyReward, document.Created);
  EXPECT_EQ(UnlockedItemDbEntry().Count, 1);
  EXPECT_EQ(UnlockedItemDbEntry().Level, 1);
  // A writer needs every nested record.
  EXPECT_THROW(document.ToBytes(), engine::ArgumentNullException);
}

TEST(DocumentRecords, ItemRecordsDifferInFieldOrder) {
  UnlockedItemDbEntry unlocked;
  // Unlocked items put the type first: 7 is the type and 0x0C, or 12, the id.
  SerializablePacket::FromBytes(Bytes{0, 0, 0, 7, 0, 0, 0, 0x0C, 0, 0, 0, 2, 0, 0, 0, 3}, unlocked);
  EXPECT_EQ(unlocked.ItemType, 7);
  EXPECT_EQ(unlocked.ItemID, 12);
  TreasureItemLootResult granted;
  // Copies by field name, which gives the right result despite the different layouts; the expected
  // bytes below start with the id.
  granted.ItemID = unlocked.ItemID;
  granted.ItemCategory = unlocked.ItemType;
  granted.ItemCount = 2;
  EXPECT_EQ(granted.ToBytes(), (Bytes{0, 0, 0, 0x0C, 0, 0, 0, 7, 0, 0, 0, 2}));

  PlayerDbSimplified line;
  line.Name = "Bo";
  line.Kills = 9;
  line.Hair = 3;
  line.Beard = 5;
  // Helmet was left unset and is written as zero, in last place after kills, hair and beard.
  EXPECT_EQ(line.ToBytes(), (Bytes{0, 2, 'B', 'o', 0, 0, 0, 9, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace Vellgard
