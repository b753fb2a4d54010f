/*
 * Checks that a client facade holds one handler per op code and carries it over to a new
 * connection. The fixture gathers the server's peers as clients connect, then pushes one message
 * to each of them. Both client connections must deliver it to the replacement handler.
 */
#include <gtest/gtest.h>

#include "support/socket_fixture.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {
namespace {

class ZullBaseClientSocket : public support::SocketFixture {
 protected:
  void SetUp() override {
    server->Connected().AddPermanent([this](Networking::IPeer& peer) {
      auto* base = dynamic_cast<Networking::BasePeer*>(&peer);
      // The event passes only a reference, so a shared pointer is taken to keep the peer usable
      // after the callback.
      serverPeers.push_back(std::static_pointer_cast<Networking::BasePeer>(base->shared_from_this()));
    });
  }
  void TearDown() override {
    // The peers are released before the base fixture tears down.
    serverPeers.clear();
    SocketFixture::TearDown();
  }
  // Sends op code 7 from the server to every client.
  void PushToAll() {
    for (auto& peer : serverPeers) peer->Networking::IMsgDispatcher::SendMessage(int16_t{7}, std::string_view("x"));
  }
  std::vector<std::shared_ptr<Networking::BasePeer>> serverPeers;
};

TEST_F(ZullBaseClientSocket, HandlersReplaceByOpCodeAndFollowAChangedConnection) {
  auto first = Connected();
  auto second = Connected();
  // Without this wait the push could go out before the server has registered both clients.
  ASSERT_TRUE(Pump([&] { return serverPeers.size() == 2; }));
  ZullBaseClient client(first);
  std::vector<std::string> calls;
  client.SetHandler(7, [&](const std::shared_ptr<Networking::IIncommingMessage>&) { calls.push_back("old"); });
  client.SetHandler(7, [&](const std::shared_ptr<Networking::IIncommingMessage>&) { calls.push_back("new"); });
  client.ChangeConnection(second);
  EXPECT_EQ(client.Connection(), second);

  PushToAll();
  // Both connections answer with the newer handler: the first keeps it after the change.
  ASSERT_TRUE(Pump([&] { return calls.size() == 2; }));
  // The condition never holds, so this pumps for the full 0.3 and gives a surplus call time to
  // show up.
  Pump([] { return false; }, 0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"new", "new"}));
}

}  // namespace
}  // namespace Tessel::MasterServer
