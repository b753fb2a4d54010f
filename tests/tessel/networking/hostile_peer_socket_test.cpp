// The server socket against peers that misbehave: what each costs the server is bounded and
// the server keeps serving the others.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "raw_ws_client.h"
#include "support/socket_fixture.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/incomming_message.h"
#include "tessel/networking/message.h"
#include "tessel/networking/message_helper.h"

namespace Tessel::Networking {
namespace {

using support::SocketFixture;
using Testing::RawWsClient;

class HostilePeers : public SocketFixture {
 protected:
  void SetUp() override {
    handlers[100] = [](const std::shared_ptr<IIncommingMessage>& m) {
      m->Respond("pong:" + m->AsString(), ResponseStatus::Success);
    };
    Restart({});
  }

  // A server with these limits in place of the fixture's; it echoes op 100.
  void Restart(const ServerSocketWs::Limits& limits) {
    Serve(limits);
    server->Connected().AddPermanent([this](IPeer& peer) {
      peers.push_back(&peer);
      peer.Disconnected().AddPermanent([this](IPeer& gone) { std::erase(peers, &gone); });
    });
  }

  std::vector<IPeer*> peers;
};

std::vector<uint8_t> Request(const std::string& text, int32_t id) {
  Message m(int16_t{100}, std::vector<uint8_t>(text.begin(), text.end()));
  m.SetAckRequestId(id);
  return m.ToBytes();
}

TEST_F(HostilePeers, FramesInTheHandshakesWriteReachTheHandlersConnectedSubscribed) {
  RawWsClient raw(server->LocalPort());
  ASSERT_TRUE(raw.Ok());
  std::vector<uint8_t> frames;
  for (int id = 1; id <= 20; ++id) {
    auto frame = RawWsClient::Frame(Request("k" + std::to_string(id), id));
    frames.insert(frames.end(), frame.begin(), frame.end());
  }
  ASSERT_TRUE(raw.Handshake(frames));
  ASSERT_TRUE(raw.ReadUpgrade());
  for (int id = 1; id <= 20; ++id) {
    ASSERT_TRUE(Pump([&] { return raw.Readable(); })) << "no reply to request " << id;
    auto payload = raw.ReadFrame();
    ASSERT_TRUE(payload);
    auto reply = MessageHelper::FromBytes(std::move(*payload), nullptr);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->AckRequestId(), id);
    EXPECT_EQ(reply->AsString(), "pong:k" + std::to_string(id));
  }
}

TEST_F(HostilePeers, AcceptErrorsDoNotStopTheServer) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' type checks open pipes of their own to probe memory; with no
  // descriptor left they report valid objects as broken. The plain and TSan builds run it.
  GTEST_SKIP() << "needs descriptors the sanitizer runtime takes";
#endif
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  std::vector<std::unique_ptr<RawWsClient>> raws;
  {
    // Room for a few more descriptors only: the clients take them, so the server's accept
    // runs out.
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(dup(0));
    close(static_cast<int>(low.rlim_cur));
    low.rlim_cur += 6;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int i = 0; i < 12; ++i) {
      raws.push_back(std::make_unique<RawWsClient>(server->LocalPort()));
    }
    // Only the server's thread works meanwhile: the main thread opens nothing while so few
    // descriptors are left.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    raws.clear();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  }
  EXPECT_TRUE(Pump([&] { return console.Has("could not accept a connection"); }));
  auto client = Connected();
  EXPECT_TRUE(client->IsConnected());
  std::optional<std::string> answer;
  client->SendMessage(
      int16_t{100}, "after",
      [&](ResponseStatus, const std::shared_ptr<IIncommingMessage>& m) { answer = m ? m->AsString() : ""; });
  ASSERT_TRUE(Pump([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, "pong:after");
}

TEST_F(HostilePeers, SessionsBeyondTheCapAreRefusedUntilOneLeaves) {
  Restart({.maxSessions = 2});
  auto first = Connected();
  auto second = Connected();
  RawWsClient third(server->LocalPort());
  ASSERT_TRUE(third.Ok());
  EXPECT_TRUE(third.ClosedWithin(2000));
  EXPECT_TRUE(Pump([&] { return console.Has("2 sessions are open"); }));
  first->Disconnect();
  ASSERT_TRUE(Pump([&] { return peers.size() == 1; }));
  auto fourth = Connected();
  EXPECT_TRUE(fourth->IsConnected());
  EXPECT_TRUE(second->IsConnected());
}

TEST_F(HostilePeers, SilentSessionsCloseAfterTheIdleTimeWhileAnsweringClientsStay) {
  Restart({.idleTimeout = std::chrono::milliseconds(300)});
  RawWsClient silent(server->LocalPort());
  ASSERT_TRUE(silent.Handshake());
  ASSERT_TRUE(silent.ReadUpgrade());
  auto client = Connected();  // reads, so it answers the server's ping
  ASSERT_TRUE(Pump([&] { return peers.size() == 2; }));
  ASSERT_TRUE(Pump([&] { return peers.size() == 1; }, 3)) << "the silent session stayed open";
  EXPECT_TRUE(silent.ClosedWithin(1000));
  EXPECT_TRUE(console.Has("silent for 300 ms"));
  Pump([] { return false; }, 0.8);
  EXPECT_TRUE(client->IsConnected());
  EXPECT_EQ(peers.size(), 1u);
}

TEST_F(HostilePeers, AClientThatDoesNotReadIsClosedAtTheBound) {
  Restart({.maxQueuedBytes = 256 * 1024});
  RawWsClient reader(server->LocalPort(), 4096);
  ASSERT_TRUE(reader.Handshake());
  ASSERT_TRUE(reader.ReadUpgrade());
  ASSERT_TRUE(Pump([&] { return peers.size() == 1; }));
  IPeer* peer = peers.front();
  Message big(int16_t{7}, std::vector<uint8_t>(16 * 1024, 0x5a));
  bool closed = Pump(
      [&] {
        if (peers.empty()) return true;
        for (int i = 0; i < 16; ++i) peer->SendMessage(big, DeliveryMethod::Reliable);
        return false;
      },
      10);
  EXPECT_TRUE(closed) << "the session stayed open";
  EXPECT_TRUE(console.Has("more than 262144 bytes waited to be sent"));
  // The others are served as before.
  auto client = Connected();
  EXPECT_TRUE(client->IsConnected());
}

}  // namespace
}  // namespace Tessel::Networking
