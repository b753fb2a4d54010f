/*
 * Drives the root tier's connection through failed, late, dropped and never started connects, and
 * measures when it tries. The fixture steps the engine in fixed frames and notes the game time of
 * each attempt by listening to the log. Tests start the component, run frames until a condition
 * holds, then compare the gaps between attempts with the expected waits. The root tier is shared
 * by the process, so the fixture resets it before a test and disconnects it after.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/services/i_loading_overlay.h"
#include "support/loopback_http_server.h"
#include "tessel/networking/server_socket_ws.h"

namespace Vellgard {
namespace {

// Keeps each text shown, but just the latest label and retry action. No test calls the action, so
// an offered retry is seen without starting one.
class RecordingOverlay final : public ILoadingOverlay {
 public:
  void Show(const std::string& text, const std::string& retryLabel, std::function<void()> retry) override {
    shown.push_back(text);
    label = retryLabel;
    action = std::move(retry);
  }
  void Hide() override {}
  std::vector<std::string> shown;
  std::string label;
  std::function<void()> action;
};

// The root tier's connection on real loopback sockets, stepped in 1/30 s frames of game
// time, with the moment of every connection attempt recorded.
class TierConnection : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;

  void SetUp() override {
    DynamicZull::Root().ResetConnection();
    overlay = std::make_shared<RecordingOverlay>();
    LoadingOverlay::Set(overlay);
    connection = &engine::GameObject::Create("Connection").AddComponent<DynamicConnectionToMaster>();
    engine::Console::SetEnabled(true);
    // Attempts are known by their log text alone. The first pattern leaves out the initial letter
    // so that either case of it matches; the second is needed because "Connecting" does not
    // contain "onnect to". If the wording changes, `attempts` stays empty.
    previousSink =
        engine::Console::SetSink([this](engine::Console::Kind, std::string_view text, std::string_view) {
          if (text.find("onnect to server at: ") != std::string_view::npos ||
              text.find("Connecting to server at: ") != std::string_view::npos)
            attempts.push_back(engine::Time::timeAsDouble());
        });
  }
  // The connection closes before the server stops, and one more frame runs while the overlay and
  // the sink are still in place. The sink captures the fixture, so it must be taken out before the
  // fixture goes.
  void TearDown() override {
    DynamicZull::Root().Connection->Disconnect();
    if (server) server->Stop();
    engine.Step(kFrame);
    LoadingOverlay::Reset();
    engine::Console::SetSink(std::move(previousSink));
  }

  // Steps until the condition holds, for at most `gameSeconds` of game time. Game time runs
  // far ahead of real time unless `realTime`, which a step that waits on the loopback
  // handshake needs on a busy machine.
  bool Run(const std::function<bool()>& done, double gameSeconds, bool realTime = false) {
    const auto pause = realTime ? std::chrono::microseconds(static_cast<int>(kFrame * 1e6))
                                : std::chrono::microseconds(300);
    // A frame of 33 ms of game time costs about 0.3 ms of sleep, roughly a hundred times faster
    // than real time. A condition that never holds makes this a plain wait.
    for (double t = 0; t < gameSeconds; t += kFrame) {
      engine.Step(kFrame);
      std::this_thread::sleep_for(pause);
      if (done()) return true;
    }
    return done();
  }
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    for (size_t i = 1; i < attempts.size(); ++i) gaps.push_back(attempts[i] - attempts[i - 1]);
    return gaps;
  }

  engine::Engine engine;
  std::shared_ptr<RecordingOverlay> overlay;
  DynamicConnectionToMaster* connection = nullptr;
  std::shared_ptr<Tessel::Networking::ServerSocketWs> server;
  std::vector<double> attempts;
  engine::Console::Sink previousSink;
};

TEST_F(TierConnection, WaitsDoubleFromHalfASecondToEightAndNeverGiveUp) {
  const int port = support::LoopbackHttpServer::UnusedPort();
  connection->StartConnecting("127.0.0.1", port, MasterServerType::Root, 0.2f);
  // Eight attempts give seven gaps. The waits add up to 0.2 + 0.5 + 1 + 2 + 4 + 8 + 8 + 8 = 31.7
  // s, so 40 s leaves room for the extra frames.
  ASSERT_TRUE(Run([&] { return attempts.size() >= 8; }, 40));
  EXPECT_NEAR(attempts[0], 0.2 + kFrame, 2 * kFrame);
  const std::vector<double> expected{0.5, 1, 2, 4, 8, 8, 8};
  const auto gaps = Gaps();
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(gaps[i], expected[i] + kFrame, 2 * kFrame) << i;
  EXPECT_FLOAT_EQ(connection->TIME_TO_CONNECT, 8);
}

TEST_F(TierConnection, ConnectsAtTheThirdAttemptAndTheWaitStartsAgain) {
  const int port = support::LoopbackHttpServer::UnusedPort();
  int connected = 0;
  auto heard = DynamicConnectionToMaster::OnConnectedToRootMaster.Add([&] { ++connected; });
  connection->StartConnecting("127.0.0.1", port, MasterServerType::Root, 0.2f);
  ASSERT_TRUE(Run([&] { return attempts.size() == 2; }, 5));
  // Let the second attempt fail before anything listens.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Half a second is less than the 1 s wait before the third attempt, so the server is listening
  // by the time that attempt starts.
  Run([] { return false; }, 0.5);
  server = std::make_shared<Tessel::Networking::ServerSocketWs>();
  server->Listen(port);
  ASSERT_TRUE(Run([&] { return connected == 1; }, 5));
  EXPECT_EQ(attempts.size(), 3u);
  EXPECT_NEAR(Gaps()[0], 0.5 + kFrame, 2 * kFrame);
  EXPECT_NEAR(Gaps()[1], 1 + kFrame, 2 * kFrame);
  EXPECT_FLOAT_EQ(connection->TIME_TO_CONNECT, 0.5f);
}

TEST_F(TierConnection, ForcedDisconnectReconnectsAfterTenSeconds) {
  server = std::make_shared<Tessel::Networking::ServerSocketWs>();
  server->Listen(0);
  support::LoopbackHttpServer pages;
  support::LoopbackHttpServer::Reply lookup;
  // The blanks around the address must be trimmed before it is used as a host.
  lookup.body = " 127.0.0.1\n";
  pages.Route("/getHostIP.php", lookup);
  connection->lookupUrl = pages.Url("/getHostIP.php");
  connection->rootMasterServerPort = server->LocalPort();
  // As the session flow does: a drop leads back to the connection.
  auto reconnect = DynamicConnectionToMaster::OnDisconnectedFromRootMaster.Add(
      [&] { connection->ConnectToRootMasterServer(); });

  connection->ConnectToRootMasterServer();
  auto& socket = *DynamicZull::Root().Connection;
  ASSERT_TRUE(Run([&] { return socket.IsConnected(); }, 5));
  EXPECT_EQ(connection->RootServerIP(), "127.0.0.1");

  // Called while connected, this drops the connection. The handler above then calls it once more,
  // and that call waits 10 s instead of the usual 0.2 s.
  connection->ConnectToRootMasterServer();
  ASSERT_TRUE(Run([&] { return !socket.IsConnected(); }, 2));
  const double dropped = engine::Time::timeAsDouble();
  attempts.clear();
  ASSERT_TRUE(Run([&] { return !attempts.empty(); }, 15));
  // The limit of 0.4 s is below the 0.5 s wait that follows a failed try, so the connect has to
  // come from the one attempt already made.
  ASSERT_TRUE(Run([&] { return socket.IsConnected(); }, 0.4, true));
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_NEAR(attempts[0] - dropped, 10 + kFrame, 3 * kFrame);
  EXPECT_FLOAT_EQ(connection->InitDelay(), 0.2f);
  EXPECT_EQ(pages.Requests().size(), 1u) << "the address is looked up once per run";
}

TEST_F(TierConnection, FailedLookupShowsTheRetryOverlayAndTriesNothing) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  // The first case carries a good address, so the status alone must reject it. Status 0 is no HTTP
  // status: it marks the case whose URL points at a port where nothing listens.
  const std::vector<Case> cases{{"http error", 500, "127.0.0.1"},   {"empty body", 200, ""},
                                {"blank body", 200, " \n"},         {"not a host", 200, "127.0.0.1/evil?x=1"},
                                {"a url", 200, "http://127.0.0.1"}, {"network error", 0, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    support::LoopbackHttpServer pages;
    support::LoopbackHttpServer::Reply reply;
    reply.status = c.status;
    reply.body = c.body;
    pages.Route("/getHostIP.php", reply);
    connection->lookupUrl =
        c.status == 0 ? "http://127.0.0.1:" + std::to_string(support::LoopbackHttpServer::UnusedPort()) + "/x"
                      : pages.Url("/getHostIP.php");
    overlay->shown.clear();
    connection->ConnectToRootMasterServer();
    ASSERT_TRUE(Run([&] { return !overlay->shown.empty(); }, 10));
    EXPECT_EQ(overlay->shown.back(), "Unable to connect to the Internet");
    EXPECT_EQ(overlay->label, "Retry");
    EXPECT_TRUE(static_cast<bool>(overlay->action));
    // One second is well past the 0.2 s start delay, so an attempt begun in spite of the failure
    // would show up here.
    Run([] { return false; }, 1);
    EXPECT_TRUE(attempts.empty());
    // The address must stay empty, as a stored one would spare the next case its lookup.
    EXPECT_TRUE(connection->RootServerIP().empty());
  }
}

}  // namespace
}  // namespace Vellgard
