/*
 * Checks each client request against a table of what goes over the wire: which overlay is shown,
 * how the body is encoded and how the reply is read. A fake connection records what is sent and
 * lets the test answer by index, so a request stays pending until Answer is called. The
 * parameterized suites run every row through success and every row with a reply packet through a
 * reply in the wrong form. The remaining tests cover refused arguments, error statuses, a missing
 * key and replies that arrive out of order.
 */
#include "game/network/root_master_server/root_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/tools/enum_ext.h"
#include "engine/exception.h"
#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/network/root_master_server/player_name_packet.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/services/i_loading_overlay.h"
#include "support/fake_root_connection.h"
#include "support/recording_overlay.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Op = ServerProtocolCodes;
using Tessel::Networking::ResponseStatus;

using vellgard_test::FakeRootConnection;
using vellgard_test::RecordingOverlay;

// Packet is an encrypted packet body and PlainInt an unencrypted four-byte integer. ZeroByte is
// one encrypted zero byte that the request adds itself, and None sends no body.
enum class Body { Packet, PlainInt, ZeroByte, None };
// None means the caller gets a success callback without a packet. Encrypted and Plain both deliver
// a packet and differ in whether the reply is decrypted first.
enum class Reply { None, Encrypted, Plain };

struct RequestCase {
  Op op;
  const char* overlay;  // null: no overlay
  Body body;
  Reply reply;
};

// The requests as the root server expects them.
const RequestCase kRequests[] = {
    {Op::ROOT_CLIENT_CHANGES_INVENTORY, "Equipping", Body::Packet, Reply::None},
    {Op::ROOT_CLIENT_CHANGES_NAME, nullptr, Body::Packet, Reply::Encrypted},
    {Op::ROOT_CLIENT_REQUESTS_GAME_SERVER, "Requesting room GS", Body::PlainInt, Reply::Encrypted},
    {Op::ROOT_CLIENT_STARTS_QUEST, nullptr, Body::Packet, Reply::Encrypted},
    {Op::ROOT_CLIENT_CANCELS_QUEST, nullptr, Body::None, Reply::None},
    {Op::ROOT_CLIENT_COMPLETES_QUEST, nullptr, Body::None, Reply::Encrypted},
    {Op::ROOT_CLIENT_BUYS_GOOGLE, "Verifying Google purchase", Body::Packet, Reply::Plain},
    {Op::ROOT_CLIENT_RATES_GAME, "Saving", Body::Packet, Reply::None},
    {Op::ROOT_CLIENT_BUYS_TREASURE, "Buying treasure", Body::Packet, Reply::Encrypted},
    {Op::ROOT_CLIENT_UPGRADES_ITEM, nullptr, Body::Packet, Reply::None},
    {Op::ROOT_CLIENT_BUYS_GOLD, "Buying gold", Body::Packet, Reply::None},
    {Op::ROOT_CLIENT_COLLECTS_DAILY_REWARD, nullptr, Body::ZeroByte, Reply::Encrypted},
    {Op::ROOT_CLIENT_REQUESTS_TOP_PLAYERS, "Loading top players", Body::PlainInt, Reply::Encrypted},
    {Op::ROOT_CLIENT_REQUESTS_OFFERS, "Loading", Body::None, Reply::Encrypted},
    {Op::ROOT_CLIENT_BUYS_OFFER, "Buying offer", Body::Packet, Reply::None},
    {Op::ROOT_CLIENT_DELETES_ACCOUNT, "Deleting account", Body::None, Reply::None},
};

// A body that reads as any of the reply packets: a run of zero bytes.
const Bytes kReplyPacket(64, 0);
// Two integers, 7 and 3. The tests compare the decrypted body with these bytes, so the values only
// need to be recognizable.
const Bytes kRequestPacket = {0, 0, 0, 7, 0, 0, 0, 3};

// Holds one request object with its fake connection and a recording overlay. The overlay is
// installed globally, so the destructor has to take it out again before the next test. The
// callbacks capture this fixture, which must outlive any answer given to the connection.
struct Fixture {
  Fixture() { LoadingOverlay::Set(overlay); }
  ~Fixture() { LoadingOverlay::Reset(); }

  std::shared_ptr<FakeRootConnection> connection = std::make_shared<FakeRootConnection>();
  std::shared_ptr<RecordingOverlay> overlay = std::make_shared<RecordingOverlay>();
  // Declared after connection because members are initialized in declaration order and the request
  // is built from it.
  RootRequest request{connection};
  int successes = 0;
  std::vector<std::pair<ResponseStatus, std::string>> failures;

  RootRequest::Failure OnFailure() {
    return [this](ResponseStatus status, const std::string& text) { failures.emplace_back(status, text); };
  }
  void Send(const RequestCase& c) {
    // Left empty for ZeroByte and None: the caller passes nothing in either case, and the request
    // decides from the operation code whether a byte is sent.
    RootRequest::Data data;
    if (c.body == Body::Packet) data = kRequestPacket;
    if (c.body == Body::PlainInt) data = std::int32_t{258};
    // The two overloads match the reply kind. Without a reply packet the success callback takes no
    // argument; otherwise a packet type must be named.
    if (c.reply == Reply::None) {
      request.Send(
          c.op, data, [this] { ++successes; }, OnFailure());
    } else {
      // One packet type serves for every reply. The 64 zero bytes read as three zero numbers and
      // an empty list, which uses 16 of them, and the rest is ignored.
      request.Send<TreasureLootResultPacket>(
          c.op, data, [this](TreasureLootResultPacket&) { ++successes; }, OnFailure());
    }
  }
};

class RootRequestTableTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RootRequestTableTest, SendsTheBodyAndReadsTheReplyTheServerExpects) {
  const RequestCase& c = GetParam();
  Fixture f;
  f.Send(c);
  ASSERT_EQ(f.connection->sent.size(), 1u);
  const auto& sent = f.connection->sent[0];
  EXPECT_EQ(sent.opCode, static_cast<std::int16_t>(c.op));
  EXPECT_EQ(f.connection->keyRequests, 1);  // every request fetches the key
  const std::string& key = *f.connection->key;
  switch (c.body) {
    case Body::Packet:
      ASSERT_TRUE(sent.data);
      EXPECT_EQ(f.connection->Cipher().Decrypt(*sent.data, key), kRequestPacket);
      break;
    case Body::PlainInt:
      // 258 is 0x0102, so its last two bytes are 1 and 2 and a wrong byte order would be noticed.
      // The integer goes out unencrypted although the key was fetched.
      EXPECT_EQ(sent.data, (Bytes{0, 0, 1, 2}));
      break;
    case Body::ZeroByte:
      ASSERT_TRUE(sent.data);
      // The single zero byte grows to 36 bytes when encrypted, so the size tells it apart from a
      // plain zero byte.
      EXPECT_EQ(sent.data->size(), 36u);
      EXPECT_EQ(f.connection->Cipher().Decrypt(*sent.data, key), Bytes{0});
      break;
    case Body::None:
      EXPECT_FALSE(sent.data);
      break;
  }
  // Stays empty when no reply packet is due, and such a request must still succeed on an answer
  // without a body.
  std::optional<Bytes> replyBody;
  if (c.reply == Reply::Encrypted) replyBody = f.connection->Cipher().Encrypt(kReplyPacket, key);
  if (c.reply == Reply::Plain) replyBody = kReplyPacket;
  f.connection->Answer(0, ResponseStatus::Success, replyBody);
  EXPECT_EQ(f.successes, 1);
  EXPECT_TRUE(f.failures.empty());
  if (c.overlay) {
    EXPECT_EQ(f.overlay->events,
              (std::vector<std::string>{std::string("show ") + c.overlay + " / Retry", "hide"}));
  } else {
    EXPECT_TRUE(f.overlay->events.empty());
  }
}

class RootReplyTest : public ::testing::TestWithParam<RequestCase> {};

// A success status alone is not enough: a body that cannot be read ends in the failure callback
// with status Invalid and a fixed text, and the success callback is not called.
TEST_P(RootReplyTest, ReplyInTheWrongFormFailsAndHidesTheOverlay) {
  const RequestCase& c = GetParam();
  Fixture f;
  f.Send(c);
  // An encrypted reply where a plain one is due reads as garbage, and a plain one where an
  // encrypted one is due does not decrypt.
  const Bytes wrong = c.reply == Reply::Plain ? Bytes{0, 0, 0, 1} : kReplyPacket;
  // Where a plain reply is due, the four bytes fill only the treasure ID and run out before the
  // coins, so reading fails.
  f.connection->Answer(0, ResponseStatus::Success, wrong);
  EXPECT_EQ(f.successes, 0);
  ASSERT_EQ(f.failures.size(), 1u);
  EXPECT_EQ(f.failures[0].first, ResponseStatus::Invalid);
  EXPECT_EQ(f.failures[0].second, RootRequest::kInvalidReplyText);
  if (c.overlay) {
    EXPECT_EQ(f.overlay->events.back(), "hide");
  }
}

// Requests without a reply packet are left out because they have no form to get wrong.
std::vector<RequestCase> RequestsWithReplyPackets() {
  std::vector<RequestCase> cases;
  for (const RequestCase& c : kRequests) {
    if (c.reply != Reply::None) cases.push_back(c);
  }
  return cases;
}

// Test names must be unique within a suite, which holds as long as no operation code appears twice
// in the table.
std::string CaseName(const ::testing::TestParamInfo<RequestCase>& info) {
  return EnumExt::NameOf(info.param.op);
}

INSTANTIATE_TEST_SUITE_P(ClientRequests, RootRequestTableTest, ::testing::ValuesIn(kRequests), CaseName);
INSTANTIATE_TEST_SUITE_P(ClientRequests, RootReplyTest, ::testing::ValuesIn(RequestsWithReplyPackets()),
                         CaseName);

// Equal sizes, together with the parameterized run over every row, mean the table has no entry
// this test does not know. Codes outside it throw instead of being sent.
TEST(RootRequest, TableCoversExactlyTheClientRequests) {
  EXPECT_EQ(RootRequestTable::All().size(), std::size(kRequests));
  for (Op unsent : {Op::ROOT_CLIENT_UPDATES_TIME_SPENT, Op::ROOT_CLIENT_CREATES_CLICK_LOG,
                    Op::ROOT_ADMIN_CLIENT_REQUESTS_PLAYER_LIST, Op::ROOT_GAMESERVER_ADDS_GAME_LOG}) {
    Fixture f;
    EXPECT_THROW(f.request.Send(
                     unsent, {}, [] {}, f.OnFailure()),
                 engine::ArgumentException);
  }
}

// The first call passes an integer where a packet is due, the second omits the packet type for a
// request that has a reply. Both must throw before the overlay is shown or anything is sent, since
// no answer would come to hide the overlay again.
TEST(RootRequest, MismatchedDataOrReplyTypeIsRefusedBeforeAnythingHappens) {
  Fixture f;
  EXPECT_THROW(f.request.Send(
                   Op::ROOT_CLIENT_BUYS_GOLD, std::int32_t{3}, [] {}, f.OnFailure()),
               engine::ArgumentException);
  EXPECT_THROW(f.request.Send(
                   Op::ROOT_CLIENT_BUYS_TREASURE, kRequestPacket, [] {}, f.OnFailure()),
               engine::ArgumentException);
  EXPECT_TRUE(f.connection->sent.empty());
  EXPECT_TRUE(f.overlay->events.empty());
}

// For a failed status the body is taken as plain text and handed to the failure callback
// unchanged. A missing body gives an empty string, so callers must cope with a failure that has no
// text.
TEST(RootRequest, FailureStatusesShowTheReplyTextOrNothing) {
  struct Case {
    ResponseStatus status;
    std::optional<std::string> body;
    std::string shown;
  };
  for (const Case& c : {Case{ResponseStatus::Error, "Not enough gems", "Not enough gems"},
                        Case{ResponseStatus::Timeout, "Time out", "Time out"},
                        Case{ResponseStatus::NotConnected, std::nullopt, ""},
                        Case{ResponseStatus::Timeout, std::nullopt, ""}}) {
    Fixture f;
    f.request.Send(
        Op::ROOT_CLIENT_BUYS_GOLD, RootRequest::Packet(IDPacket()), [&] { ++f.successes; }, f.OnFailure());
    std::optional<Bytes> body;
    if (c.body) body = Bytes(c.body->begin(), c.body->end());
    f.connection->Answer(0, c.status, body);
    EXPECT_EQ(f.successes, 0);
    ASSERT_EQ(f.failures.size(), 1u);
    EXPECT_EQ(f.failures[0].first, c.status);
    EXPECT_EQ(f.failures[0].second, c.shown);
    EXPECT_EQ(f.overlay->events, (std::vector<std::string>{"show Buying gold / Retry", "hide"}));
  }
}

// Even the game server request, whose integer is not encrypted, needs the key and is not sent
// without it. It has a failure text of its own. The overlay is hidden in both cases, so the player
// is not left waiting.
TEST(RootRequest, NoKeyEndsTheRequestAsAFailureWithoutSending) {
  for (Op op : {Op::ROOT_CLIENT_BUYS_OFFER, Op::ROOT_CLIENT_REQUESTS_GAME_SERVER}) {
    Fixture f;
    f.connection->key.reset();
    RootRequest::Data data =
        op == Op::ROOT_CLIENT_BUYS_OFFER ? RootRequest::Data(kRequestPacket) : std::int32_t{1};
    if (op == Op::ROOT_CLIENT_BUYS_OFFER) {
      f.request.Send(
          op, data, [&] { ++f.successes; }, f.OnFailure());
    } else {
      f.request.Send<TreasureLootResultPacket>(
          op, data, [&](auto&) { ++f.successes; }, f.OnFailure());
    }
    EXPECT_TRUE(f.connection->sent.empty());
    ASSERT_EQ(f.failures.size(), 1u);
    EXPECT_EQ(f.overlay->events.back(), "hide");
    if (op == Op::ROOT_CLIENT_REQUESTS_GAME_SERVER) {
      EXPECT_EQ(f.failures[0].second, "Failed to get game server due to security issues");
    }
  }
}

TEST(RootRequest, RepliesReachTheirOwnRequests) {
  Fixture f;
  std::vector<std::string> names;
  for (const char* name : {"Astrid", "Bjorn"}) {
    PlayerNamePacket packet;
    packet.PlayerName = name;
    f.request.Send<PlayerNamePacket>(
        Op::ROOT_CLIENT_CHANGES_NAME, RootRequest::Packet(packet),
        [&](PlayerNamePacket& reply) { names.push_back(*reply.PlayerName); }, f.OnFailure());
  }
  // Answered in reverse order, each with the name it asked for.
  for (std::size_t i : {1u, 0u}) {
    // Decrypting the recorded body and encrypting it again makes an echo of the request. Index 1
    // is answered first, so Bjorn comes before Astrid in names.
    const Bytes asked = f.connection->Cipher().Decrypt(*f.connection->sent[i].data, *f.connection->key);
    f.connection->Answer(i, ResponseStatus::Success, f.connection->Cipher().Encrypt(asked, *f.connection->key));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Bjorn", "Astrid"}));
}

TEST(RootRequest, PurchaseReplyIsReadWithoutDecryption) {
  Fixture f;
  std::optional<FundsDbEntry> funds;
  f.request.Send<FundsDbEntry>(
      Op::ROOT_CLIENT_BUYS_GOOGLE, kRequestPacket, [&](FundsDbEntry& r) { funds = r; }, f.OnFailure());
  // Unencrypted bytes for 10 coins and 20 gems. Decrypting them would fail, so the values arrive
  // only if that step is skipped for this request.
  f.connection->Answer(0, ResponseStatus::Success, Bytes{0, 0, 0, 10, 0, 0, 0, 20});
  ASSERT_TRUE(funds);
  EXPECT_EQ(funds->Coins, 10);
  EXPECT_EQ(funds->Gems, 20);
}

}  // namespace
}  // namespace Vellgard
