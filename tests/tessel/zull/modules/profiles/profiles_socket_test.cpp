/*
 * Checks profile fetching and syncing over a socket connection: a client fills a local profile and
 * follows pushes, and a mirror sends its own edits back. The fixture plays the master, answering
 * requests from the values in stored and logging each incoming message. Replies arrive while
 * frames are pumped, so tests start a call, pump until its callback or effect shows, and then
 * assert. Socket() has to run before PushChanges(), which sends through the peer that the
 * connection sets.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/socket_fixture.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/profiles/observable_dict_string_int.h"
#include "tessel/zull/modules/profiles/observable_int.h"
#include "tessel/zull/modules/profiles/observable_string.h"
#include "tessel/zull/modules/profiles/zull_profiles_client.h"
#include "tessel/zull/modules/profiles/zull_profiles_server.h"
#include "tessel/zull/modules/rooms/packet_bytes.h"

namespace Tessel::MasterServer {
namespace {

using Networking::BasePeer;
using Networking::IIncommingMessage;
using Networking::IPeer;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;
using Testing::Bytes;
using Testing::Wire;
using MessagePtr = std::shared_ptr<IIncommingMessage>;

// The profile shape both ends declare: gold (1), name (2), items (3).
struct Shape {
  // The body runs after the default initializers of gold, name and items, so the pointers are set
  // when they are added. The keys travel on the wire, so both ends have to use the same ones.
  explicit Shape(std::shared_ptr<ObservableProfile> p) : profile(std::move(p)) {
    profile->Add(gold);
    profile->Add(name);
    profile->Add(items);
  }
  std::shared_ptr<ObservableProfile> profile;
  std::shared_ptr<ObservableInt> gold = std::make_shared<ObservableInt>(1, 0);
  std::shared_ptr<ObservableString> name = std::make_shared<ObservableString>(2);
  std::shared_ptr<ObservableDictStringInt> items = std::make_shared<ObservableDictStringInt>(3);
};

struct Result {
  bool called = false;
  bool ok = false;
  std::optional<std::string> error;
};

// The callback keeps a reference to result, so the Result has to outlive the request. The called
// flag separates an answer still on its way from a failed one.
SuccessCallback Into(Result& result) {
  return [&result](bool ok, const std::optional<std::string>& error) { result = {true, ok, error}; };
}

// A master that answers profile requests from the values of its own copy.
class ProfileSockets : public support::SocketFixture {
 protected:
  void SetUp() override {
    stored.gold->Set(40);
    stored.name->Set("bob");
    stored.items->SetValue("axe", 1);
    // Setting the start values counts as changes; clearing here leaves the first push with just
    // what a test edits afterwards.
    stored.profile->ClearUpdates();
    server->Connected().AddPermanent([this](IPeer& peer) {
      auto* base = dynamic_cast<BasePeer*>(&peer);
      peer_ = std::static_pointer_cast<BasePeer>(base->shared_from_this());
      peer.MessageReceived().AddPermanent([this](const MessagePtr& m) { OnMaster(m); });
    });
  }

  void OnMaster(const MessagePtr& m) {
    received.push_back(m);
    switch (m->OpCode()) {
      case ZullOpCodes::ClientProfileRequest:
      case ZullOpCodes::ServerProfileRequest:
        if (refuse) {
          m->Respond("No profile for you", ResponseStatus::Unauthorized);
        } else {
          m->Respond(stored.profile->ToBytes(), ResponseStatus::Success);
        }
        break;
      default:
        break;
    }
  }

  std::shared_ptr<Networking::ClientSocketWs> Socket() {
    auto socket = Connected();
    // The client may see the connection before the master's Connected event has run, so this waits
    // for peer_ too. It covers the first connection only, since peer_ stays set afterwards.
    EXPECT_TRUE(Pump([&] { return peer_ != nullptr; }));
    return socket;
  }

  // Sends the changes of the master's copy as a pushed change message.
  void PushChanges() {
    peer_->SendMessage(ZullOpCodes::UpdateClientProfile, stored.profile->GetUpdates());
    stored.profile->ClearUpdates();
  }

  std::vector<MessagePtr> Received(int16_t opCode) const {
    std::vector<MessagePtr> found;
    for (const auto& m : received) {
      if (m->OpCode() == opCode) found.push_back(m);
    }
    return found;
  }

  Shape stored{std::make_shared<ObservableProfile>()};
  std::shared_ptr<BasePeer> peer_;
  std::vector<MessagePtr> received;
  bool refuse = false;
};

TEST_F(ProfileSockets, ClientFetchesAndThenFollowsPushedChanges) {
  ZullProfilesClient client(Socket());
  Shape mine{std::make_shared<ObservableProfile>()};
  int modified = 0;
  mine.profile->Modified().AddPermanent([&](ObservableProfile&) { ++modified; });
  Result fetched;
  client.GetProfileValues(mine.profile, Into(fetched));
  ASSERT_TRUE(Pump([&] { return fetched.called; }));
  EXPECT_TRUE(fetched.ok);
  auto requests = Received(ZullOpCodes::ClientProfileRequest);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(Bytes(requests[0]->AsBytes().begin(), requests[0]->AsBytes().end()), Bytes(Wire().I32(3)));
  EXPECT_EQ(mine.gold->Value(), 40);
  EXPECT_EQ(mine.name->Value(), "bob");
  EXPECT_EQ(mine.items->GetValue("axe"), 1);

  // The fetch may have raised Modified too, so counting restarts. The push then carries three
  // edits to two properties, and Modified is expected twice, once per property rather than once
  // per edit.
  modified = 0;
  stored.gold->Add(2);
  stored.items->Remove("axe");
  stored.items->SetValue("bow", 3);
  PushChanges();
  // Gold and items travel in the same message, so once gold reads 40 + 2 = 42 the items can be
  // checked without more pumping.
  ASSERT_TRUE(Pump([&] { return mine.gold->Value() == 42; }));
  EXPECT_FALSE(mine.items->Values().ContainsKey("axe"));
  EXPECT_EQ(mine.items->GetValue("bow"), 3);
  EXPECT_EQ(modified, 2);

  // A later fetch on the connection takes the changes over; once it is gone they are dropped.
  Shape later{std::make_shared<ObservableProfile>()};
  Result again;
  client.GetProfileValues(later.profile, Into(again));
  ASSERT_TRUE(Pump([&] { return again.called; }));
  stored.gold->Set(50);
  PushChanges();
  ASSERT_TRUE(Pump([&] { return later.gold->Value() == 50; }));
  EXPECT_EQ(mine.gold->Value(), 42);
  // Assigning a new Shape releases the test's hold on the profile filled last. The push of 60 must
  // not fall back to mine, which stays at 42.
  later = Shape{std::make_shared<ObservableProfile>()};
  stored.gold->Set(60);
  PushChanges();
  // A condition that never holds keeps the pump going for its whole limit, giving a wrong update
  // time to arrive.
  Pump([] { return false; }, 0.2);
  EXPECT_EQ(mine.gold->Value(), 42);
}

TEST_F(ProfileSockets, FailedFetchesSayWhy) {
  refuse = true;
  ZullProfilesClient client(Socket());
  ZullProfilesServer mirror(client.Connection());
  ZullProfilesClient offline(NewClient());
  Shape mine{std::make_shared<ObservableProfile>()};
  auto player = std::make_shared<ObservableServerProfile>("bob");
  Result refused, mirrorRefused, notConnected;
  client.GetProfileValues(mine.profile, Into(refused));
  mirror.FillProfileValues(player, Into(mirrorRefused));
  offline.GetProfileValues(mine.profile, Into(notConnected));
  // Checked before pumping: without a connection the callback runs inside the call.
  EXPECT_TRUE(notConnected.called);
  EXPECT_EQ(notConnected.error, "Not connected");
  ASSERT_TRUE(Pump([&] { return refused.called && mirrorRefused.called; }));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "No profile for you");
  EXPECT_EQ(mirrorRefused.error, "No profile for you");
  EXPECT_FALSE(mirror.GetProfile("bob"));
  EXPECT_EQ(mine.gold->Value(), 0);
}

TEST_F(ProfileSockets, ServerMirrorSendsGatheredChangesBack) {
  ZullProfilesServer mirror(Socket());
  auto profile = std::make_shared<ObservableServerProfile>("bob");
  // Shape adds its properties to the very profile the mirror fills, so edits through player are
  // the ones the mirror sends.
  Shape player{profile};
  Result filled;
  mirror.FillProfileValues(profile, Into(filled));
  ASSERT_TRUE(Pump([&] { return filled.called; }));
  ASSERT_TRUE(filled.ok);
  auto requests = Received(ZullOpCodes::ServerProfileRequest);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]->AsString(), "bob");
  EXPECT_EQ(player.gold->Value(), 40);
  // The fill itself must not count as a change, or the mirror would send the master's values back
  // to it.
  EXPECT_FALSE(profile->HasDirtyProperties());
  EXPECT_EQ(mirror.GetProfile("bob"), profile);

  player.gold->Add(3);
  player.items->SetValue("axe", 6);
  ASSERT_TRUE(Pump([&] { return !Received(ZullOpCodes::UpdateServerProfile).empty(); }));
  Pump([] { return false; }, 0.3);
  auto updates = Received(ZullOpCodes::UpdateServerProfile);
  ASSERT_EQ(updates.size(), 1u);  // both changes in one message
  // Lengths nest from the inside out: the item edits take 4 + 1 + 5 + 4 = 14 bytes and the change
  // list 4 + 10 + 6 + 14 = 34, each length written ahead of its block. Gold goes out as the
  // resulting 43, not as the added 3.
  Bytes items = Wire().I32(1).Byte(0).Str("axe").I32(6);
  Bytes changes =
      Wire().I32(2).Raw({0, 1}).I32(4).I32(43).Raw({0, 3}).I32(static_cast<int32_t>(items.size()));
  changes.insert(changes.end(), items.begin(), items.end());
  Bytes expected = Wire().I32(1).Str("bob").I32(static_cast<int32_t>(changes.size()));
  expected.insert(expected.end(), changes.begin(), changes.end());
  EXPECT_EQ(Bytes(updates[0]->AsBytes().begin(), updates[0]->AsBytes().end()), expected);
  EXPECT_FALSE(profile->HasDirtyProperties());
  EXPECT_EQ(player.items->GetUpdates(), Bytes(Wire().I32(0)));

  player.gold->Add(1);
  ASSERT_TRUE(Pump([&] { return Received(ZullOpCodes::UpdateServerProfile).size() == 2; }));
  // Disposing takes the profile out of the mirror, so the later edit is not sent and the count
  // stays at 2.
  profile->Dispose();
  EXPECT_FALSE(mirror.GetProfile("bob"));
  player.gold->Add(1);
  Pump([] { return false; }, 0.3);
  EXPECT_EQ(Received(ZullOpCodes::UpdateServerProfile).size(), 2u);
}

}  // namespace
}  // namespace Tessel::MasterServer
