/*
 * Logs in through the global root connection against an in-process server on loopback, then sends
 * three more requests over the same connection and checks that the server saw a single key
 * exchange. SetUp resets the global connection before pointing it at the new server, so no key
 * from another test can satisfy the count. Nothing blocks on the network: callbacks set local
 * variables while Pump steps the engine until the awaited condition holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/client/store_and_rating_start_up.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "platform/config.h"
#include "support/frame_pump.h"
#include "support/root_server/stand_in_root_server.h"
#include "tessel/networking/iincomming_message.h"

namespace Vellgard {
namespace {

using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::ResponseStatus;

// The login and the game's later root requests share the root connection's key: one key
// exchange per connection, against the stand-in root server over loopback.
class RootKeyExchange : public testing::Test {
 protected:
  void SetUp() override {
    DynamicZull::Root().ResetConnection();
    server = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    DynamicZull::Root().Connection->Connect("127.0.0.1", server->Port());
  }
  void TearDown() override {
    // The client disconnects while the server still exists, and the last step gives the engine one
    // frame after both ends are down.
    DynamicZull::Root().Connection->Disconnect();
    server.reset();
    engine.Step(1.0 / 30);
  }

  bool Pump(const std::function<bool()>& done) { return support::PumpFrames(engine, done); }

  engine::Engine engine;
  std::unique_ptr<support::StandInRootServer> server;
};

TEST_F(RootKeyExchange, ALoginAndThreeLaterRequestsMakeOneExchange) {
  ASSERT_TRUE(Pump([] { return DynamicZull::Root().Connection->IsConnected(); }));
  std::optional<bool> loggedIn;
  DynamicZull::Root().Client->Auth->LogIn(
      Tessel::MasterServer::ZullAuthClient::LoginData("", "", "1.0", "hash"),
      [&](bool ok, const std::optional<std::string>&, const auto&) { loggedIn = ok; });
  ASSERT_TRUE(Pump([&] { return loggedIn.has_value(); }));
  ASSERT_TRUE(*loggedIn);

  int answered = 0;
  for (int i = 0; i < 3; ++i) {
    auto root = CurrentRootConnection();
    // The connection is captured by copy because the key callback may run after this pass of the
    // loop has ended. The reply status is ignored, so an error answer counts toward the three as
    // well.
    root->GetAesKey([&, root](const std::optional<std::string>& key) {
      EXPECT_TRUE(key.has_value());
      root->SendMessage(static_cast<std::int16_t>(ServerProtocolCodes::ROOT_CLIENT_REQUESTS_OFFERS),
                        std::nullopt,
                        [&](ResponseStatus, const std::shared_ptr<IIncommingMessage>&) { ++answered; });
    });
  }
  ASSERT_TRUE(Pump([&] { return answered == 3; }));
  EXPECT_EQ(server->KeyExchanges(), 1);
}

}  // namespace
}  // namespace Vellgard
