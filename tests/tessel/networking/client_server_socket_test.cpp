/*
 * Runs a real WebSocket client and server over loopback and checks connecting, requests, held
 * frames, reconnecting and closing. The fixture's server keeps its peers and received messages in
 * two lists, while Pump advances frames until a condition holds or its time runs out. Network
 * results must therefore be pumped for before they are checked, whereas effects checked right
 * after a call must happen within that call. Frames sent just after a connection opens are held
 * for a short time, which some tests wait out first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/socket_fixture.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/plugins/web_socket.h"

namespace Tessel::Networking {
namespace {

using support::SocketFixture;

struct Reply {
  ResponseStatus status;
  std::shared_ptr<IIncommingMessage> message;
};

class ClientServerSocket : public SocketFixture {
 protected:
  void SetUp() override { Attach(); }
  // Separate from SetUp because a test that replaces the server must attach again, before Listen,
  // so that no peer connects unobserved.
  void Attach() {
    server->Connected().AddPermanent([this](IPeer& peer) {
      // The event passes a plain reference. Going through BasePeer gives shared ownership, so a
      // test can still use the peer after the server has dropped it.
      auto* base = dynamic_cast<BasePeer*>(&peer);
      serverPeers.push_back(std::static_pointer_cast<BasePeer>(base->shared_from_this()));
      peer.MessageReceived().AddPermanent(
          [this](const std::shared_ptr<IIncommingMessage>& m) { OnServerMessage(m); });
    });
  }

  // The test server: 100 echoes, 101 never answers, anything else is recorded.
  void OnServerMessage(const std::shared_ptr<IIncommingMessage>& m) {
    // Requests with op codes 100 and 101 are recorded too, so tests can read their ids and order
    // here.
    serverReceived.push_back(m);
    if (m->OpCode() == 100) m->Respond("pong:" + m->AsString(), ResponseStatus::Success);
  }

  std::vector<std::shared_ptr<BasePeer>> serverPeers;
  std::vector<std::shared_ptr<IIncommingMessage>> serverReceived;
};

TEST_F(ClientServerSocket, ConnectsAndReportsItsStatus) {
  auto client = NewClient();
  EXPECT_EQ(client->Status(), ConnectionStatus::Disconnected);
  EXPECT_FALSE(client->IsConnected());
  EXPECT_FALSE(client->IsConnecting());
  std::vector<ConnectionStatus> statuses;
  std::vector<std::string> events;
  client->StatusChanged().AddPermanent([&](ConnectionStatus s) { statuses.push_back(s); });
  client->Connected().AddPermanent([&] { events.push_back("connected"); });
  client->Connect("127.0.0.1", server->LocalPort());
  EXPECT_EQ(client->Socket()->Host(), "127.0.0.1");
  // Connect changes the status before it returns; no frame has been pumped yet.
  EXPECT_TRUE(client->IsConnecting());
  EXPECT_EQ(statuses, std::vector<ConnectionStatus>{ConnectionStatus::Connecting});
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  EXPECT_EQ(statuses,
            (std::vector<ConnectionStatus>{ConnectionStatus::Connecting, ConnectionStatus::Connected}));
  EXPECT_EQ(events, std::vector<std::string>{"connected"});
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1; }));
  EXPECT_TRUE(serverPeers[0]->IsConnected());

  bool instantly = false;
  // The second argument asks for an immediate call if the connection is already open.
  auto listener = client->AddConnectionListener([&] { instantly = true; }, true);
  EXPECT_TRUE(instantly);
  int waited = 0;
  // Adds 1 when connected and 100 when not, so exactly 1 proves a single call with an open
  // connection.
  client->WaitConnection([&](IClientSocket& s) { waited += s.IsConnected() ? 1 : 100; });
  EXPECT_EQ(waited, 1);  // before it returns
}

TEST_F(ClientServerSocket, RequestsAndRepliesBothWays) {
  auto client = Connected();
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1; }));
  std::vector<Reply> replies;
  client->SendMessage(int16_t{100}, "a", [&](ResponseStatus s, const auto& m) { replies.push_back({s, m}); });
  ASSERT_TRUE(Pump([&] { return replies.size() == 1; }));
  EXPECT_EQ(replies[0].status, ResponseStatus::Success);
  EXPECT_EQ(replies[0].message->AsString(), "pong:a");

  // The server asks; the client's handler answers; an op code without a handler gets Error.
  client->SetHandler(200, [](const std::shared_ptr<IIncommingMessage>& m) {
    m->Respond(m->AsInt() * 2, ResponseStatus::Success);
  });
  std::vector<Reply> serverReplies;
  auto record = [&](ResponseStatus s, const std::shared_ptr<IIncommingMessage>& m) {
    serverReplies.push_back({s, m});
  };
  ASSERT_TRUE(Pump([&] { return serverPeers[0]->IsConnected(); }));
  // The condition is never true, so this simply runs frames for 0.3 s.
  Pump([] { return false; }, 0.3);  // past the server peer's hold
  serverPeers[0]->SendMessage(int16_t{200}, int32_t{21}, record);
  serverPeers[0]->SendMessage(int16_t{300}, "no handler", record);
  // Sent without a callback, so no reply is expected and the wait below is for two replies, not
  // three.
  serverPeers[0]->SendMessage(int16_t{301}, "plain, no handler");
  ASSERT_TRUE(Pump([&] { return serverReplies.size() == 2; }));
  EXPECT_EQ(serverReplies[0].status, ResponseStatus::Success);
  EXPECT_EQ(serverReplies[0].message->AsInt(), 42);
  // The automatic answer repeats the request's op code and has no body, so the asking side sees
  // Error at once instead of waiting for its timeout.
  EXPECT_EQ(serverReplies[1].status, ResponseStatus::Error);
  EXPECT_EQ(serverReplies[1].message->OpCode(), 300);
  EXPECT_FALSE(serverReplies[1].message->HasData());
  EXPECT_TRUE(console.Has("Connection is missing a handler. OpCode: 300"));
}

TEST_F(ClientServerSocket, OneHandlerPerOpCodeAndRemovingOnlyTheStoredOne) {
  auto client = Connected();
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1 && serverPeers[0]->IsConnected(); }));
  Pump([] { return false; }, 0.3);  // past the server peer's hold
  std::vector<std::string> handled;
  // SetHandler returns the stored handler, and RemoveHandler compares against it. Otherwise, code
  // cleaning up its old handler would remove the one that replaced it.
  auto first = client->SetHandler(9, [&](const auto&) { handled.push_back("first"); });
  auto second = client->SetHandler(9, [&](const auto&) { handled.push_back("second"); });
  client->RemoveHandler(first);  // replaced already: the stored one stays
  serverPeers[0]->SendMessage(int16_t{9});
  ASSERT_TRUE(Pump([&] { return !handled.empty(); }));
  client->RemoveHandler(second);
  std::vector<ResponseStatus> answers;
  // The first message arrived while the second handler was stored. This one asks for an answer,
  // since Error is how the sender learns that the handler is gone.
  serverPeers[0]->SendMessage(int16_t{9}, [&](ResponseStatus s, const auto&) { answers.push_back(s); });
  ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
  EXPECT_EQ(handled, std::vector<std::string>{"second"});
  EXPECT_EQ(answers, std::vector<ResponseStatus>{ResponseStatus::Error});  // no handler any more
}

TEST_F(ClientServerSocket, FramesSentBeforeTheConnectionOpensWaitForTheFlushInOrder) {
  auto client = NewClient();
  // A connected handler that fails must not keep the held frames back.
  client->Connected().AddPermanent([] { throw std::runtime_error("handler broke"); });
  client->Connect("127.0.0.1", server->LocalPort());
  // Sent while still connecting. "second" follows after the opening but before the flush, and
  // "third" after it, so the three take different paths and must still keep their order.
  client->SendMessage(int16_t{7}, "first");
  int framesAfterOpen = -1;
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  client->SendMessage(int16_t{7}, "second");
  // Steps by hand to count frames until the first arrival. At 30 frames a second, 0.2 s is six
  // steps, and counted from 0 the sixth has index 5.
  for (int frame = 0; frame < 30 && serverReceived.empty(); ++frame) {
    Step();
    // Gives the socket threads real time to deliver, since game time alone does not move them.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    framesAfterOpen = frame;
  }
  ASSERT_TRUE(Pump([&] { return serverReceived.size() == 2; }));
  EXPECT_GE(framesAfterOpen, 5);  // about 0.2 s at 30 frames a second
  client->SendMessage(int16_t{7}, "third");
  ASSERT_TRUE(Pump([&] { return serverReceived.size() == 3; }));
  std::vector<std::string> texts;
  for (const auto& m : serverReceived) texts.push_back(m->AsString());
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "third"}));
}

// Bursts both ways, sent without a frame in between, of sizes around the client's frame
// cut (4096) and up to near the frame bound, so that frames are written at once, gathered
// behind a write under way and cut: every message arrives whole, once, in order.
TEST_F(ClientServerSocket, BurstsOfMixedSizesArriveWholeAndInOrderBothWays) {
  auto client = Connected();
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1 && serverPeers[0]->IsConnected(); }));
  Pump([] { return false; }, 0.3);  // past both holds
  // The largest size comes first so that the small ones after it queue up behind a write still
  // under way. Twelve sizes in three rounds make 36 messages each way.
  const std::vector<std::size_t> sizes{900000, 0, 1, 125, 4095, 4096, 4097, 9000, 70000, 300000, 3, 8192};
  auto text = [](std::size_t round, std::size_t size) {
    std::string t(size, 'a');
    // Neighbouring letters differ by 31 % 26 = 5 places, and each round shifts the start: round 0
    // begins "afkp", round 1 "bglq". Misplaced or repeated pieces therefore change the text.
    for (std::size_t i = 0; i < size; ++i) t[i] = static_cast<char>('a' + (i * 31 + round) % 26);
    return t;
  };
  std::vector<std::string> sent;
  for (std::size_t round = 0; round < 3; ++round) {
    for (std::size_t size : sizes) sent.push_back(text(round, size));
  }
  std::vector<std::string> atClient;
  client->SetHandler(8,
                     [&](const std::shared_ptr<IIncommingMessage>& m) { atClient.push_back(m->AsString()); });
  for (const auto& t : sent) {
    client->SendMessage(int16_t{7}, t);
    serverPeers[0]->SendMessage(int16_t{8}, t);
  }
  ASSERT_TRUE(Pump([&] { return serverReceived.size() == sent.size() && atClient.size() == sent.size(); }));
  std::vector<std::string> atServer;
  for (const auto& m : serverReceived) atServer.push_back(m->AsString());
  // Compared as plain booleans, so a failure does not print megabytes of text.
  EXPECT_TRUE(atServer == sent);
  EXPECT_TRUE(atClient == sent);
}

TEST_F(ClientServerSocket, ReconnectStartsIdsAgainAndAnswersWaitingRequestsNotConnected) {
  auto client = Connected();
  std::vector<Reply> replies;
  // Op code 101 gets no answer, so both requests are still waiting when the client reconnects.
  client->SendMessage(int16_t{101}, [&](ResponseStatus s, const auto& m) { replies.push_back({s, m}); });
  client->SendMessage(int16_t{101}, [&](ResponseStatus s, const auto& m) { replies.push_back({s, m}); });
  ASSERT_TRUE(Pump([&] { return serverReceived.size() == 2; }));
  // On the receiving side, this id is the sender's request number, which the reply has to carry
  // back.
  EXPECT_EQ(serverReceived[1]->AckResponseId(), 2);

  std::vector<ConnectionStatus> statuses;
  int disconnected = 0;
  client->StatusChanged().AddPermanent([&](ConnectionStatus s) { statuses.push_back(s); });
  client->Disconnected().AddPermanent([&] { ++disconnected; });
  client->Reconnect();
  // Checked without pumping: Reconnect completes the waiting requests before it returns, ahead of
  // the new connection.
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].status, ResponseStatus::NotConnected);
  EXPECT_EQ(replies[0].message, nullptr);
  ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
  EXPECT_EQ(statuses,
            (std::vector<ConnectionStatus>{ConnectionStatus::Connecting, ConnectionStatus::Connected}));
  // A reconnect goes from Connected straight to Connecting, so handlers for Disconnected do not
  // run.
  EXPECT_EQ(disconnected, 0);
  EXPECT_TRUE(console.Has("Reconnecting"));

  client->SendMessage(int16_t{100}, "b", [&](ResponseStatus s, const auto& m) { replies.push_back({s, m}); });
  ASSERT_TRUE(Pump([&] { return replies.size() == 3; }));
  EXPECT_EQ(replies[2].status, ResponseStatus::Success);
  // The new connection numbers from 1 again. Had the old request 1 stayed registered, this reply
  // could have been matched to it.
  EXPECT_EQ(serverReceived.back()->AckResponseId(), 1);
  EXPECT_EQ(replies.size(), 3u);  // the old requests are not answered again
}

TEST_F(ClientServerSocket, ServerStopIsSeenAsOneDisconnect) {
  auto client = Connected();
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1; }));
  std::vector<ConnectionStatus> statuses;
  int disconnected = 0;
  client->StatusChanged().AddPermanent([&](ConnectionStatus s) { statuses.push_back(s); });
  client->Disconnected().AddPermanent([&] { ++disconnected; });
  server->Stop();
  ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
  // Keeps running after the disconnect was seen, so that a second event would be counted as well.
  Pump([] { return false; }, 0.1);
  EXPECT_EQ(statuses, std::vector<ConnectionStatus>{ConnectionStatus::Disconnected});
  EXPECT_EQ(disconnected, 1);
  EXPECT_FALSE(client->Socket()->error().has_value());  // a normal closure, not an error
  EXPECT_TRUE(console.Has("Connection status change. Connected: False"));
}

TEST_F(ClientServerSocket, PeersKeptAfterStopOutliveTheirServer) {
  auto client = Connected();
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1; }));
  server->Stop();
  // Releases the fixture's reference to the old server while serverPeers still holds its peer,
  // which must work without that server from here on.
  server = std::make_shared<ServerSocketWs>();  // the stopped server object is gone
  server->Listen(0);
  ASSERT_TRUE(Pump([&] { return !client->IsConnected(); }));
  EXPECT_FALSE(serverPeers[0]->IsConnected());
  std::vector<ResponseStatus> answers;
  Message late(100);
  serverPeers[0]->SendMessage(
      late,
      [&](ResponseStatus status, const std::shared_ptr<IIncommingMessage>&) { answers.push_back(status); }, 5,
      DeliveryMethod::Reliable);
  // No pumping is needed: a closed peer answers inside SendMessage.
  EXPECT_EQ(answers, std::vector<ResponseStatus>{ResponseStatus::NotConnected});
  // Drops the last references held here and runs on, so the peers' destruction and any work still
  // queued for them happen without their server.
  serverPeers.clear();
  Pump([] { return false; }, 0.1);
}

TEST_F(ClientServerSocket, ClientLeavingRaisesThePeersDisconnectedOnce) {
  int early = 0;
  int late = 0;
  // Added before the client connects, because a peer takes over the server's Disconnected handlers
  // when it connects.
  server->Disconnected().AddPermanent([&](IPeer&) { ++early; });
  auto client = Connected();
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 1; }));
  server->Disconnected().AddPermanent([&](IPeer&) { ++late; });  // too late for this peer
  client->Disconnect();
  ASSERT_TRUE(Pump([&] { return !serverPeers[0]->IsConnected(); }));
  Pump([] { return false; }, 0.1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(client->Status(), ConnectionStatus::Disconnected);
}

TEST_F(ClientServerSocket, DisconnectWhileConnectingAbandonsTheAttempt) {
  auto client = NewClient();
  int connected = 0;
  client->Connected().AddPermanent([&] { ++connected; });
  client->Connect("127.0.0.1", server->LocalPort());
  // Called before any frame has run, so the attempt is still under way and must not open a
  // connection later.
  client->Disconnect();
  Pump([] { return false; }, 0.5);
  EXPECT_EQ(connected, 0);
  EXPECT_FALSE(client->IsConnected());
  // The status stays at Connecting, so after an abandoned attempt IsConnected is the one to ask.
  EXPECT_EQ(client->Status(), ConnectionStatus::Connecting);
}

TEST_F(ClientServerSocket, OversizedFrameClosesOnlyItsSession) {
  server->Stop();
  // Lowers the frame bound to 1024 bytes, so that a body of 2000 bytes exceeds it.
  server = std::make_shared<ServerSocketWs>(1024);
  Attach();
  server->Listen(0);
  auto big = Connected();
  auto small = Connected();
  // Waits past both clients' holds, so that the large frame leaves directly.
  Pump([] { return false; }, 0.3);
  big->SendMessage(int16_t{7}, std::vector<uint8_t>(2000, 1));
  ASSERT_TRUE(Pump([&] { return !big->IsConnected(); }));
  std::vector<Reply> replies;
  // The second client shares the server but not the session, so its echo shows that the server
  // goes on serving.
  small->SendMessage(int16_t{100}, "still", [&](ResponseStatus s, const auto& m) {
    replies.push_back({s, m});
  });
  ASSERT_TRUE(Pump([&] { return replies.size() == 1; }));
  EXPECT_EQ(replies[0].message->AsString(), "pong:still");
  auto lines = packageLog.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("a frame was larger than 1024 bytes") != std::string::npos;
  }));
}

TEST_F(ClientServerSocket, HostThatDoesNotAnswerThePingGetsNoAttempt) {
  auto client = NewClient();
  client->Connect("nobody.invalid", 7878);  // a name that never resolves: nobody answers
  int calls = 0;
  bool connectedAtCallback = true;
  // WaitConnection also calls back when it gives up, so callers have to check IsConnected
  // themselves.
  client->WaitConnection([&](IClientSocket& s) {
    ++calls;
    connectedAtCallback = s.IsConnected();
  });
  // 10 s of game time in frames of 0.1 s.
  ASSERT_TRUE(Pump([&] { return calls > 0; }, 10, 0.1));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(connectedAtCallback);
  // The socket reports its error separately from the wait above, possibly later, so it is given up
  // to 5 s more of game time.
  ASSERT_TRUE(Pump([&] { return client->Socket()->error().has_value(); }, 5, 0.1));
  EXPECT_EQ(*client->Socket()->error(), "Tessel Websocket: Could not contact \"nobody.invalid\" with Ping.");
  EXPECT_EQ(client->Status(), ConnectionStatus::Connecting);
  Pump([] { return false; }, 0.2, 0.1);
  // The error must not run the callback a second time.
  EXPECT_EQ(calls, 1);
}

TEST(WebSocketUrl, OnlyWsAndWssSchemes) {
  try {
    WebSocket socket("http://127.0.0.1:80/w");
    // Reached only if the constructor accepts the scheme, which must already be refused there.
    FAIL();
  } catch (const engine::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Unsupported protocol: http");
  }
  WebSocket plain("ws://10.0.0.5:7878/w");
  EXPECT_EQ(plain.Host(), "10.0.0.5");
  EXPECT_EQ(plain.Port(), 7878);
  WebSocket secure("wss://example.test/w");
  // Without a port in the address, wss uses the usual 443.
  EXPECT_EQ(secure.Port(), 443);
}

}  // namespace
}  // namespace Tessel::Networking
