#include <gtest/gtest.h>

#include "engine/objects.h"
#include "engine/time.h"
#include "support/socket_fixture.h"
#include "tessel/logging/log_manager.h"
#include "tessel/zull/connection_to_master.h"

namespace Tessel::MasterServer {
namespace {

// Keeps the test's own socket instead of the hub's.
class TestConnectionToMaster : public ConnectionToMaster {
 public:
  std::shared_ptr<Networking::IClientSocket> GetConnection() override { return socket; }
  std::shared_ptr<Networking::IClientSocket> socket;
};

class ConnectionToMasterSocket : public support::SocketFixture {
 protected:
  void SetUp() override {
    static bool hooked = false;  // the logger keeps its handlers for the process
    auto& logger = Logging::LogManager::GetLogger("ConnectionToMaster");
    logger.SetLogLevel(Logging::LogLevel::All);
    if (!hooked) {
      hooked = true;
      logger.AddOnLog([](Logging::VxLogger&, Logging::LogLevel, const Logging::LogMessage& message) {
        if (const auto* text = std::get_if<std::string>(&message)) Lines().push_back({engine::Time::time(), *text});
      });
    }
    Lines().clear();
  }
  void TearDown() override {
    if (component) engine::DestroyImmediate(component->gameObject());
    SocketFixture::TearDown();
  }

  struct Line {
    float time;
    std::string text;
  };
  static std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
  }

  TestConnectionToMaster& Make(int port) {
    auto& object = engine::GameObject::Create("Connection To Master");
    object.SetActive(false);
    component = &object.AddComponent<TestConnectionToMaster>();
    component->socket = NewClient();
    component->ReadMasterServerAddressFromCmd = false;
    component->ServerPort = port;
    object.SetActive(true);
    return *component;
  }

  TestConnectionToMaster* component = nullptr;
};

TEST_F(ConnectionToMasterSocket, AServerThatNeverAnswersIsRetriedWithADoublingWait) {
  int deadPort;
  {
    auto probe = std::make_shared<Networking::ServerSocketWs>();
    probe->Listen(0);
    deadPort = probe->LocalPort();
    probe->Stop();
  }
  auto& connector = Make(deadPort);
  connector.StartConnecting();
  std::vector<float> attempts;
  Pump(
      [&] {
        attempts.clear();
        for (const Line& line : Lines())
          if (line.text.find("to server at: 127.0.0.1:" + std::to_string(deadPort)) != std::string::npos)
            attempts.push_back(line.time);
        return attempts.size() >= 7;
      },
      20, 0.05);
  ASSERT_GE(attempts.size(), 7u);
  EXPECT_NE(Lines().front().text.find("Connecting to server at: "), std::string::npos);
  EXPECT_NE(Lines()[1].text.find("Retrying to connect to server at: "), std::string::npos);
  std::vector<float> expected{0.5f, 1, 2, 4, 4, 4};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(attempts[i + 1] - attempts[i], expected[i], 0.11f) << "wait " << i;
}

TEST_F(ConnectionToMasterSocket, ConnectingRaisesTheEventAndEndsTheAttempts) {
  int raised = 0;
  auto token = ConnectionToMaster::OnConnectedToMaster.Add([&] { ++raised; });
  auto& connector = Make(server->LocalPort());
  connector.TimeToConnect = 2;
  connector.StartConnecting();
  EXPECT_TRUE(Pump([&] { return raised == 1; }));
  EXPECT_EQ(connector.TimeToConnect, connector.MinTimeToConnect);
  EXPECT_EQ(Lines().back().text, "Connected to: 127.0.0.1:" + std::to_string(server->LocalPort()));
  size_t lines = Lines().size();
  Pump([] { return false; }, 0.5, 0.1);
  EXPECT_EQ(Lines().size(), lines);  // no further attempt
  token.Reset();
}

TEST_F(ConnectionToMasterSocket, ASecondInstanceRemovesItself) {
  auto& first = Make(server->LocalPort());
  auto& second = engine::GameObject::Create("Another").AddComponent<TestConnectionToMaster>();
  engine::Ref<engine::GameObject> secondObject(&second.gameObject());
  Step();
  EXPECT_EQ(ConnectionToMaster::Instance(), &first);
  EXPECT_FALSE(secondObject);
}

}  // namespace
}  // namespace Tessel::MasterServer
