/*
 * Exercises the admission rules of a room without a network or real waiting. A recording peer
 * plays the game server: requests the room lets through show up in its sent list, and Answer feeds
 * a reply back in, which runs the caller's callback. Refusals by the room are recorded during
 * GetAccess and the game server's answers during Answer, so outcomes follows the order of answers,
 * not of requests. A granted token then has to be confirmed with ValidateAccess before its
 * timeout, in game time that the tests step by hand.
 */
#include "tessel/zull/modules/rooms/registered_room.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "tessel/networking/serializable_packet.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/authentication/i_user_extension.h"
#include "tessel/zull/modules/rooms/packets/room_access_provide_check_packet.h"
#include "tessel/zull/modules/rooms/recording_peer.h"

namespace Tessel::MasterServer {
namespace {

using Networking::ResponseStatus;
using Testing::RecordingPeer;

struct Outcome {
  std::shared_ptr<RoomAccessPacket> access;
  std::optional<std::string> error;
};

// Builds the body of a game server's positive reply. The tests tell grants apart by the token; the
// address and port are filler.
std::vector<uint8_t> Grant(const std::string& token) {
  RoomAccessPacket access;
  access.Token = token;
  access.RoomIp = "10.0.0.1";
  access.RoomPort = 7777;
  return access.ToBytes();
}

// A room on a recording game-server peer, with game time stepped by the test.
class RegisteredRoomTest : public ::testing::Test {
 protected:
  // Rooms made within one test share gameServer, so its sent list and the indices for Answer run
  // on across them unless cleared.
  std::shared_ptr<RegisteredRoom> MakeRoom(RoomOptions options = {}) {
    return std::make_shared<RegisteredRoom>(1, gameServer, std::move(options));
  }
  RegisteredRoom::GetAccessCallback Record() {
    return [this](const std::shared_ptr<RoomAccessPacket>& access, const std::optional<std::string>& error) {
      outcomes.push_back({access, error});
    };
  }
  void PassGameTime(double seconds) {
    // Steps of 0.25 are exact in binary, so no rounding adds up: 1.5 takes 6 steps and 2.5 takes
    // 10. An amount between steps rounds up, so 0.3 takes 2.
    for (double left = seconds; left > 0; left -= 0.25) engine.Step(0.25);
  }
  std::shared_ptr<RecordingPeer> Client() { return std::make_shared<RecordingPeer>(); }

  engine::Engine engine;
  // Before the peer: requests still waiting are answered when it goes.
  std::vector<Outcome> outcomes;
  std::shared_ptr<RecordingPeer> gameServer = std::make_shared<RecordingPeer>();
};

TEST_F(RegisteredRoomTest, GrantFromTheGameServerValidatesOnceForItsPeer) {
  auto room = MakeRoom();
  auto client = Client();
  std::vector<int32_t> joined;
  room->PlayerJoined().AddPermanent(
      [&](const RegisteredRoom::PeerPtr& peer) { joined.push_back(peer->Id()); });
  room->GetAccess(client, Record());

  ASSERT_EQ(gameServer->sent.size(), 1u);
  EXPECT_EQ(gameServer->sent[0]->OpCode(), Networking::ZullOpCodes::ProvideRoomAccessCheck);
  RoomAccessProvideCheckPacket check;
  gameServer->sent[0]->Deserialize(check);
  EXPECT_EQ(check.PeerId, client->Id());
  EXPECT_EQ(check.RoomId, 1);
  gameServer->Answer(0, ResponseStatus::Success, Grant("tok"));

  ASSERT_EQ(outcomes.size(), 1u);
  ASSERT_TRUE(outcomes[0].access);
  EXPECT_EQ(outcomes[0].access->Token, "tok");
  RegisteredRoom::PeerPtr peer;
  // Confirming the token turns the unconfirmed grant into a player: the peer comes back through
  // the second argument, PlayerJoined fires and the token is spent.
  EXPECT_TRUE(room->ValidateAccess("tok", peer));
  EXPECT_EQ(peer, client);
  EXPECT_EQ(room->OnlineCount(), 1);
  EXPECT_EQ(joined, std::vector<int32_t>{client->Id()});
  EXPECT_FALSE(room->ValidateAccess("tok", peer)) << "a token is used up";
  room->GetAccess(client, Record());
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[1].error, "You are already in this room");
  std::vector<int32_t> left;
  room->PlayerLeft().AddPermanent([&](const RegisteredRoom::PeerPtr& p) { left.push_back(p->Id()); });
  room->OnPlayerLeft(client->Id());
  // The repeated call finds no such player and must not raise PlayerLeft again.
  room->OnPlayerLeft(client->Id());
  EXPECT_EQ(room->OnlineCount(), 0);
  EXPECT_EQ(left, std::vector<int32_t>{client->Id()});
}

// A logged-in user as the master's authentication would record it.
class NamedUser final : public IUserExtension {
 public:
  explicit NamedUser(std::string name) : name_(std::move(name)) {}
  std::shared_ptr<Networking::IPeer> Peer() const override { return nullptr; }
  const std::string& Username() const override { return name_; }
  int32_t AccountType() const override { return 0; }
  const std::string& PlayerID() const override { return name_; }
  const std::string& PlayGamesID() const override { return name_; }
  std::shared_ptr<AccountInfoPacket> CreateInfoPacket() const override { return nullptr; }
  void Load(const GameServerDbEntry&) override {}

 private:
  std::string name_;
};

TEST_F(RegisteredRoomTest, TheAccessCheckNamesTheUserOfALoggedInPeer) {
  struct Case {
    const char* name;
    std::optional<std::string> username;  // none: the peer has no user record
  };
  // The first two cases both expect an empty Username in the check: a missing record gives the
  // same field as an empty name, and the request still goes out.
  const Case cases[] = {{"no user record", std::nullopt}, {"empty user name", ""}, {"logged in", "Astrid"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share gameServer, so its list is emptied to keep the new request at index 0.
    gameServer->sent.clear();
    auto room = MakeRoom();
    auto client = Client();
    if (c.username) client->AddExtension<IUserExtension>(std::make_shared<NamedUser>(*c.username));
    room->GetAccess(client, Record());
    ASSERT_EQ(gameServer->sent.size(), 1u);
    RoomAccessProvideCheckPacket check;
    gameServer->sent[0]->Deserialize(check);
    EXPECT_EQ(check.Username, c.username.value_or(""));
  }
}

TEST_F(RegisteredRoomTest, AdmissionRulesRefuseWithTheirTexts) {
  struct Row {
    std::string name;
    RoomOptions options;
    std::string password;
    std::string error;
  };
  RoomOptions locked;
  locked.Password = "secret";
  RoomOptions closed;
  closed.AllowUsersRequestAccess = false;
  const Row rows[] = {
      {"wrong password", locked, "guess", "Invalid room password"},
      {"missing password", locked, "", "Invalid room password"},
      {"requests not allowed", closed, "", "This room does not accept access requests"},
  };
  for (const auto& row : rows) {
    outcomes.clear();
    gameServer->sent.clear();
    auto room = MakeRoom(row.options);
    room->GetAccess(Client(), row.password, {}, Record());
    // Nothing is answered here, so the refusal must have come from the room itself within
    // GetAccess.
    ASSERT_EQ(outcomes.size(), 1u) << row.name;
    EXPECT_FALSE(outcomes[0].access) << row.name;
    EXPECT_EQ(outcomes[0].error, row.error) << row.name;
    EXPECT_TRUE(gameServer->sent.empty()) << row.name << ": the game server is not asked";
  }
  auto room = MakeRoom(locked);
  room->GetAccess(Client(), "secret", {}, Record());
  EXPECT_EQ(gameServer->sent.size(), 1u) << "the right password goes on to the game server";
}

TEST_F(RegisteredRoomTest, SecondRequestWhilePendingOrFullIsRefused) {
  RoomOptions two;
  two.MaxPlayers = 2;
  auto room = MakeRoom(two);
  auto first = Client();
  auto second = Client();
  room->GetAccess(first, Record());
  // The first request is still waiting for the game server, so this one is refused at once and
  // sends nothing. That is why the request of second has index 1 below.
  room->GetAccess(first, Record());
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].error, "You've already requested an access to this room");
  gameServer->Answer(0, ResponseStatus::Success, Grant("a"));
  RegisteredRoom::PeerPtr peer;
  ASSERT_TRUE(room->ValidateAccess("a", peer));
  room->GetAccess(second, Record());
  gameServer->Answer(1, ResponseStatus::Success, Grant("b"));
  room->GetAccess(Client(), Record());
  // The four outcomes in order are the refused repeat, grant a, grant b and this last refusal.
  ASSERT_EQ(outcomes.size(), 4u);
  EXPECT_EQ(outcomes[3].error, "Room is already full") << "one in use and one unconfirmed fill two places";

  auto unlimited = MakeRoom();
  // The 2 requests of the limited room are still in the list, so 5 more make 7.
  for (int i = 0; i < 5; ++i) unlimited->GetAccess(Client(), Record());
  EXPECT_EQ(gameServer->sent.size(), 7u) << "no limit: every request goes to the game server";
}

TEST_F(RegisteredRoomTest, UnconfirmedGrantRenewsOnRequestAndExpiresInGameTime) {
  RoomOptions options;
  options.AccessTimeoutPeriod = 2;
  auto room = MakeRoom(options);
  auto client = Client();
  room->GetAccess(client, Record());
  gameServer->Answer(0, ResponseStatus::Success, Grant("tok"));
  PassGameTime(1.5);
  // The grant dates from time 0 with a timeout of 2. This request at 1.5 renews it until 3.5, so
  // it still validates at 3.0, when the first deadline has passed.
  room->GetAccess(client, Record());
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[1].access, outcomes[0].access) << "the same grant again";
  EXPECT_EQ(gameServer->sent.size(), 1u);
  PassGameTime(1.5);
  RegisteredRoom::PeerPtr peer;
  EXPECT_TRUE(room->ValidateAccess("tok", peer)) << "the deadline moved on with the second request";

  room->GetAccess(Client(), Record());
  gameServer->Answer(1, ResponseStatus::Success, Grant("late"));
  PassGameTime(2.5);
  EXPECT_FALSE(room->ValidateAccess("late", peer)) << "expired before it was used";
  room->GetAccess(Client(), Record());
  gameServer->Answer(2, ResponseStatus::Success, Grant("old"));
  PassGameTime(2.5);
  // The 2.5 just passed outlasts the timeout of 2. After this direct call neither this grant nor
  // the late one may remain.
  room->ClearTimedOutAccesses();
  EXPECT_TRUE(room->UnconfirmedAccesses().empty());
}

TEST_F(RegisteredRoomTest, FailedCheckGivesTheGameServersTextAndFreesThePeer) {
  auto room = MakeRoom();
  auto client = Client();
  room->GetAccess(client, Record());
  gameServer->Answer(0, ResponseStatus::Failed, {});
  // This request goes out only if the failure removed the pending mark; otherwise nothing would be
  // sent and Answer(1) would throw from its at().
  room->GetAccess(client, Record());
  gameServer->Answer(1, ResponseStatus::Failed, {'n', 'o'});
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].error, "Unknown Error");
  EXPECT_EQ(outcomes[1].error, "no");
}

TEST_F(RegisteredRoomTest, GrantOfAPeerThatLeftDoesNotValidate) {
  auto room = MakeRoom();
  auto client = Client();
  room->GetAccess(client, Record());
  gameServer->Answer(0, ResponseStatus::Success, Grant("tok"));
  // The peer drops after the grant but before confirming, so a token that was granted must still
  // not admit it, and the output peer stays null.
  client->connected = false;
  RegisteredRoom::PeerPtr peer;
  EXPECT_FALSE(room->ValidateAccess("tok", peer));
  EXPECT_FALSE(peer);
}

TEST_F(RegisteredRoomTest, PublicFlagComesFromThePropertiesWhenGiven) {
  struct Row {
    std::optional<std::string> value;
    bool isPublicBefore;
    bool expected;
  };
  // Where a value is given, the flag starts at the opposite of the expected result, so a row
  // passes only if the property overrides it. Both True and true set it, and other text such as
  // yes clears it; with no property the option stays as it was.
  const Row rows[] = {{"True", false, true},
                      {"true", false, true},
                      {"False", true, false},
                      {"yes", true, false},
                      {std::nullopt, true, true}};
  for (const auto& row : rows) {
    RoomOptions options;
    options.IsPublic = row.isPublicBefore;
    if (row.value) options.Properties = Networking::StringDictionary{{"zull.isPrivate", *row.value}};
    EXPECT_EQ(MakeRoom(options)->Options().IsPublic, row.expected) << row.value.value_or("(none)");
  }
}

TEST_F(RegisteredRoomTest, DestroyTellsOnceAndDropsGrantsAndSubscribers) {
  auto room = MakeRoom();
  room->GetAccess(Client(), Record());
  gameServer->Answer(0, ResponseStatus::Success, Grant("tok"));
  int destroyed = 0;
  room->Destroyed().AddPermanent([&](RegisteredRoom&) { ++destroyed; });
  room->Destroy();
  room->Destroy();
  EXPECT_EQ(destroyed, 1);
  RegisteredRoom::PeerPtr peer;
  // The token was granted and not yet used, so it fails here because destroying the room dropped
  // it.
  EXPECT_FALSE(room->ValidateAccess("tok", peer));
}

}  // namespace
}  // namespace Tessel::MasterServer
