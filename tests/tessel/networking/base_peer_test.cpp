/*
 * Drives a peer without a network: a fake transport collects the sent frames in a list, replies
 * are built as bytes and handed to HandleDataReceived, and time moves only when a test ticks
 * BTimer. A request gets an id and waits under it until a reply with that id, its deadline or
 * Dispose completes it through its callback. The tick and the main-thread queue are static, so the
 * fixture sets the tick before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_transport_peer.h"
#include "support/console_capture.h"
#include "support/package_log_capture.h"
#include "tessel/networking/b_timer.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/message_helper.h"

namespace Tessel::Networking {
namespace {

using Bytes = std::vector<uint8_t>;
using Testing::FakeTransportPeer;

struct Call {
  ResponseStatus status;
  std::shared_ptr<IIncommingMessage> message;
};

// Builds the bytes of an answer to request `answered`. The peer matches replies by that id alone,
// so op code 77 need not equal the request's.
Bytes Reply(int32_t answered, ResponseStatus status, Bytes body = {}) {
  Message m(77, std::move(body));
  m.SetAckResponseId(answered);
  m.SetStatus(status);
  return m.ToBytes();
}

// A fresh peer with the tick at 100, and the calls each request's callback got.
class PeerFixture : public ::testing::Test {
 protected:
  void SetUp() override { BTimer::SetCurrentTick(100); }
  void TickTo(int64_t tick) {
    while (BTimer::CurrentTick() < tick) BTimer::Tick();
  }
  // The callback keeps a reference to the vector, which must therefore outlive the peer that holds
  // the callback.
  static ResponseCallback Record(std::vector<Call>& into) {
    return [&into](ResponseStatus s, const std::shared_ptr<IIncommingMessage>& m) { into.push_back({s, m}); };
  }
  ResponseCallback Record() { return Record(calls); }
  // Declared before the peer: disposing the peer still answers what waits.
  std::vector<Call> calls;
  std::vector<Call> inner;
  std::shared_ptr<FakeTransportPeer> peer = std::make_shared<FakeTransportPeer>();
};

TEST_F(PeerFixture, RequestIdsCountFromOnePerPeerAndGoOnTheFrame) {
  EXPECT_EQ(peer->SendMessage(*MessageHelper::Create(5), Record(calls), 60, DeliveryMethod::Reliable), 1);
  peer->SendMessage(int16_t{5}, "x", Record(calls));
  ASSERT_EQ(peer->frames.size(), 2u);
  // After the leading byte come op code 5 in two bytes, body length 1 in four, the body, and
  // request id 2 in four, high byte first.
  EXPECT_EQ(peer->frames[1], (Bytes{0x01, 0, 5, 0, 0, 0, 1, 'x', 0, 0, 0, 2}));
  auto next = std::make_shared<FakeTransportPeer>();
  EXPECT_EQ(next->SendMessage(*MessageHelper::Create(5), Record(calls), 60, DeliveryMethod::Reliable), 1);
}

TEST_F(PeerFixture, DeadlineIsTickPlusTimeoutPlusOne) {
  struct Row {
    int32_t timeout;
    int64_t expiresOn;
  };
  // With timeout 5 at tick 100, nothing happens up to tick 105 and the request expires at 106.
  // Even timeout 0 lasts until the next tick.
  for (Row row : {Row{5, 106}, Row{0, 101}, Row{60, 161}}) {
    BTimer::SetCurrentTick(100);
    // Hides the fixture's list so that each row starts empty, and stands before the peer for the
    // same reason as there.
    std::vector<Call> calls;
    auto p = std::make_shared<FakeTransportPeer>();
    p->SendMessage(*MessageHelper::Create(5), Record(calls), row.timeout, DeliveryMethod::Reliable);
    TickTo(row.expiresOn - 1);
    EXPECT_TRUE(calls.empty()) << "timeout " << row.timeout;
    TickTo(row.expiresOn);
    ASSERT_EQ(calls.size(), 1u) << "timeout " << row.timeout;
    EXPECT_EQ(calls[0].status, ResponseStatus::Timeout);
    // A timeout hands over a message made locally, with op code -1 and a text, whereas a request
    // that ends as NotConnected gets a null message.
    EXPECT_EQ(calls[0].message->OpCode(), -1);
    EXPECT_EQ(calls[0].message->AsString(), "Time out");
    EXPECT_EQ(calls[0].message->Status(), ResponseStatus::Timeout);
    EXPECT_FALSE(calls[0].message->AckRequestId().has_value());
    EXPECT_EQ(calls[0].message->Peer(), p);
  }
}

TEST_F(PeerFixture, ReplyBeforeDeadlineIsDeliveredOnceAndLaterRepliesAreDropped) {
  int received = 0;
  peer->MessageReceived().AddPermanent([&](const auto&) { ++received; });
  int32_t id = peer->SendMessage(*MessageHelper::Create(5), Record(calls), 5, DeliveryMethod::Reliable);
  peer->HandleDataReceived(Reply(id, ResponseStatus::Success, {'o', 'k'}), 0);
  peer->HandleDataReceived(Reply(id, ResponseStatus::Error), 0);   // second reply
  peer->HandleDataReceived(Reply(999, ResponseStatus::Success), 0);  // never sent
  // Goes past the deadline at 106, so a request still waiting after its reply would show up as a
  // second call.
  TickTo(110);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, ResponseStatus::Success);
  EXPECT_EQ(calls[0].message->AsString(), "ok");
  EXPECT_EQ(received, 0);  // replies never reach the message handlers
}

TEST_F(PeerFixture, NotConnectedAnswersAtOnceAndSendsNothing) {
  peer->connected = false;
  // The returned -1 means that no request was registered; the callback has already run when
  // SendMessage returns.
  EXPECT_EQ(peer->SendMessage(*MessageHelper::Create(5), Record(calls), 5, DeliveryMethod::Reliable), -1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, ResponseStatus::NotConnected);
  EXPECT_EQ(calls[0].message, nullptr);
  EXPECT_TRUE(peer->frames.empty());
  // Passes the deadline the request would have had, to show that nothing was left waiting.
  TickTo(200);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PeerFixture, NonRepliesGoToMessageReceived) {
  std::vector<int16_t> ops;
  peer->OnMessage().AddPermanent(
      [&](const std::shared_ptr<IIncommingMessage>& m) { ops.push_back(m->OpCode()); });
  // Messages without a response id are not replies. Both overloads of HandleDataReceived must lead
  // them to the same event.
  peer->HandleDataReceived(Message(12).ToBytes(), 0);
  peer->HandleDataReceived(Bytes(Message(13).ToBytes()));
  EXPECT_EQ(ops, (std::vector<int16_t>{12, 13}));
}

TEST_F(PeerFixture, FailuresWhileReceivingAreReportedAndThePeerGoesOn) {
  vellgard_test::ConsoleCapture console;
  int32_t id = peer->SendMessage(
      *MessageHelper::Create(5), [](ResponseStatus, const auto&) { throw std::runtime_error("callback broke"); }, 5,
      DeliveryMethod::Reliable);
  // The callback runs inside the receive path, so its exception is caught and reported in the same
  // way as bytes that cannot be parsed.
  peer->HandleDataReceived(Reply(id, ResponseStatus::Success), 0);
  peer->HandleDataReceived(Bytes{0, 0, 1}, 0);  // unparsable
  ASSERT_EQ(console.lines.size(), 2u);
  for (const auto& line : console.Texts()) {
    EXPECT_NE(line.find("Failed parsing an incomming message"), std::string::npos) << line;
  }
  EXPECT_NE(console.lines[0].text.find("callback broke"), std::string::npos);
  // Neither failure may leave the peer unable to match further replies.
  int32_t next = peer->SendMessage(*MessageHelper::Create(5), Record(calls), 5, DeliveryMethod::Reliable);
  peer->HandleDataReceived(Reply(next, ResponseStatus::Success), 0);
  EXPECT_EQ(calls.size(), 1u);
}

// Callbacks here add requests while the peer is completing others, once from a reply and once from
// an expiry, so completing must tolerate a changing set of waiting requests.
TEST_F(PeerFixture, CallbacksMaySendNewRequests) {
  int32_t first = peer->SendMessage(
      *MessageHelper::Create(5),
      [&](ResponseStatus, const auto&) { peer->SendMessage(int16_t{6}, Record(inner)); }, 5,
      DeliveryMethod::Reliable);
  peer->SendMessage(
      *MessageHelper::Create(5),
      [&](ResponseStatus, const auto&) { peer->SendMessage(*MessageHelper::Create(7), Record(inner), 0); }, 0,
      DeliveryMethod::Reliable);
  peer->HandleDataReceived(Reply(first, ResponseStatus::Success), 0);
  TickTo(101);  // the second expires and sends a third, due on the next tick
  // Two frames come from the test, one from the reply's callback and one from the expiry's
  // callback. The last was sent at tick 101 with timeout 0, so it is due at 102.
  EXPECT_EQ(peer->frames.size(), 4u);
  TickTo(102);
  // Only op code 7 has expired; the request with op code 6 has the longer default timeout and
  // still waits.
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0].status, ResponseStatus::Timeout);
}

// Both requests expire on the same tick, and the first one throws. Such a failure goes to the
// package log as the bare exception text, unlike failures while receiving, which go to the
// console.
TEST_F(PeerFixture, FailingTimeoutCallbackIsLoggedAndOthersStillExpire) {
  support::PackageLogCapture packageLog;
  peer->SendMessage(
      *MessageHelper::Create(5), [](ResponseStatus, const auto&) { throw std::runtime_error("late"); }, 0,
      DeliveryMethod::Reliable);
  peer->SendMessage(*MessageHelper::Create(5), Record(calls), 0, DeliveryMethod::Reliable);
  TickTo(101);
  EXPECT_EQ(calls.size(), 1u);
  auto lines = packageLog.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "late");
}

TEST_F(PeerFixture, DisposeCompletesWaitingRequestsWithNotConnectedOnce) {
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    peer->SendMessage(
        *MessageHelper::Create(5),
        [&, i](ResponseStatus s, const auto& m) {
          calls.push_back({s, m});
          order.push_back(i);
        },
        5, DeliveryMethod::Reliable);
  }
  // Ids start at 1, so id 2 belongs to i = 1, which is completed first. Dispose then completes i =
  // 0 and i = 2 in id order, giving 1, 0, 2.
  peer->HandleDataReceived(Reply(2, ResponseStatus::Success), 0);
  peer->Dispose();
  // The second Dispose, the ticks past the deadline and the destruction must add no further calls.
  peer->Dispose();
  TickTo(200);
  peer.reset();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].status, ResponseStatus::NotConnected);
  EXPECT_EQ(calls[1].message, nullptr);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
}

TEST(PeerIdentity, NumbersFollowFirstReadAndPropertiesTakeDefaults) {
  auto a = std::make_shared<FakeTransportPeer>();
  auto b = std::make_shared<FakeTransportPeer>();
  // The number is assigned when Id is first read, not at construction: b is read first and gets
  // the lower one. Reading again returns the same number.
  int32_t idB = b->Id();
  int32_t idA = a->Id();
  EXPECT_EQ(idA, idB + 1);
  EXPECT_EQ(a->Id(), idA);

  EXPECT_EQ(std::any_cast<int>(a->GetProperty(7, 5)), 5);
  // An empty value counts as not set, so the default is returned again.
  a->SetProperty(7, std::any());
  EXPECT_EQ(std::any_cast<int>(a->GetProperty(7, 5)), 5);
  a->SetProperty(7, std::string("v"));
  EXPECT_EQ(std::any_cast<std::string>(a->GetProperty(7)), "v");
  EXPECT_FALSE(a->GetProperty(8).has_value());

  struct Ext {
    int value;
  };
  // Extensions are looked up by their type, and a missing one gives null.
  EXPECT_FALSE(a->HasExtension<Ext>());
  EXPECT_EQ(a->GetExtension<Ext>(), nullptr);
  a->AddExtension(std::make_shared<Ext>(Ext{3}));
  EXPECT_EQ(a->GetExtension<Ext>()->value, 3);
}

TEST(BTimer, MainThreadActionsRunOnceInOrderAndMayQueueMore) {
  std::vector<int> ran;
  BTimer::ExecuteOnMainThread([&] {
    ran.push_back(1);
    BTimer::ExecuteOnMainThread([&] { ran.push_back(3); });
  });
  BTimer::ExecuteOnMainThread([&] { throw std::runtime_error("boom"); });
  BTimer::ExecuteOnMainThread([&] { ran.push_back(2); });
  // The first run pushes 1, queues the action for 3 behind the others and stops at the exception.
  // The failing action has already left the queue, so the next run does not throw again.
  EXPECT_THROW(BTimer::RunMainThreadActions(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  BTimer::RunMainThreadActions();  // the ones after the failure, then the one queued meanwhile
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  BTimer::RunMainThreadActions();
  EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace Tessel::Networking
