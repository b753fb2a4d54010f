/*
 * Checks the static hub that ties the client, security, event and factory objects together. Each
 * test creates an engine first and then works through the hub's accessors. The tests cover the
 * connection shared by the API sets, its replacement and release on a reset, event handlers that
 * throw, and a server socket factory that can be swapped.
 */
#include "tessel/zull/zull.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/console_capture.h"

namespace Tessel::MasterServer {
namespace {

TEST(Zull, BuildsItsApiSetsOnOneUnconnectedConnection) {
  engine::Engine engine;
  const auto& connection = Zull::Connection();
  ASSERT_NE(connection, nullptr);
  EXPECT_FALSE(connection->IsConnected());
  EXPECT_EQ(connection->Status(), Networking::ConnectionStatus::Disconnected);
  // The client set, its facades and the security object must all point to the very same socket, so
  // connecting it once serves them all.
  EXPECT_EQ(Zull::Client().Connection(), connection);
  EXPECT_EQ(Zull::Client().Rooms->Connection(), connection);
  EXPECT_EQ(Zull::Client().Lobbies->Connection(), connection);
  EXPECT_EQ(Zull::Client().Profiles->Connection(), connection);
  EXPECT_EQ(Zull::Security().Connection(), connection);
  EXPECT_EQ(Zull::Events().Name(), "default");
  EXPECT_EQ(std::string(Zull::Version), "V2.0.2");
  EXPECT_FALSE(Zull::Runtime().IsEditor);
  EXPECT_FALSE(Zull::Runtime().SupportsThreads);
  EXPECT_EQ(Zull::Args().MasterPort(), 5000);
}

TEST(Zull, ResetAllConnectionsBuildsANewSetAndLeavesTheOldConnection) {
  engine::Engine engine;
  // Holding the old connection also keeps its address from being reused, so the inequality check
  // below really compares two objects.
  std::shared_ptr<Networking::IClientSocket> old = Zull::Connection();
  // Subscribed on the channel that exists before the reset; firing the same event afterwards must
  // find no handler.
  Zull::Events().SubscribeManual("zull.loading", [](const std::any&, const std::any&) {});
  {
    vellgard_test::ConsoleCapture console;
    Zull::ResetAllConnections();
    // The reset writes exactly one entry at error level, although nothing has failed.
    EXPECT_EQ(console.Errors(), std::vector<std::string>{"Resetting all connections"});
  }
  EXPECT_NE(Zull::Connection(), old);
  EXPECT_EQ(Zull::Client().Connection(), Zull::Connection());
  EXPECT_EQ(Zull::Security().Connection(), Zull::Connection());
  EXPECT_FALSE(Zull::Events().Fire("zull.loading"));  // a new channel
}

TEST(Zull, ResetAllConnectionsReleasesTheOldSetOnceNothingHoldsIt) {
  engine::Engine engine;
  // Weak pointers watch the lifetimes without extending them; only the first connection also gets
  // a real holder.
  std::weak_ptr<Networking::IClientSocket> first = Zull::Connection();
  std::shared_ptr<Networking::IClientSocket> held = Zull::Connection();
  Zull::ResetAllConnections();
  std::weak_ptr<Networking::IClientSocket> second = Zull::Connection();
  // This second reset drops the hub's own reference to the second connection, leaving it without
  // an owner.
  Zull::ResetAllConnections();
  EXPECT_FALSE(first.expired()) << "a holder keeps its connection";
  EXPECT_TRUE(second.expired()) << "a set nobody holds is released";
  held.reset();
  EXPECT_TRUE(first.expired());
}

TEST(Zull, TheHubsChannelKeepsAFailingHandlerFromTheFiringCode) {
  engine::Engine engine;
  std::vector<int> calls;
  auto failing = Zull::Events().SubscribeManual("zull.test", [&](const std::any&, const std::any&) {
    calls.push_back(1);
    throw std::runtime_error("window fault");
  });
  auto next = Zull::Events().SubscribeManual("zull.test", [&](const std::any&, const std::any&) { calls.push_back(2); });
  // The first handler throws, yet the second one runs and the firing code gets true instead of the
  // exception.
  EXPECT_TRUE(Zull::Events().Fire("zull.test"));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // The handlers refer to the local list of calls, so they must be removed before this test
  // returns.
  Zull::Events().Unsubscribe("zull.test", failing);
  Zull::Events().Unsubscribe("zull.test", next);
}

TEST(Zull, ServerSocketsComeFromTheReplaceableFactory) {
  engine::Engine engine;
  int made = 0;
  // The replacement calls the saved factory, so a working socket is still made while the counter
  // records the call.
  auto original = Zull::Advanced().ServerSocketFactory;
  Zull::Advanced().ServerSocketFactory = [&] {
    ++made;
    return original();
  };
  EXPECT_NE(Zull::Create().ServerSocket(), nullptr);
  EXPECT_EQ(made, 1);
  // The replacement refers to local variables and must not stay in the hub after this test.
  Zull::Advanced().ServerSocketFactory = original;
}

}  // namespace
}  // namespace Tessel::MasterServer
