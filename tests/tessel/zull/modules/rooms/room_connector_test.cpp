/*
 * Checks that room access is handed to whichever connector is in the scene. Connect without one
 * logs an error and does not store the access; with one it stores the access and calls that
 * connector, and once the object is destroyed the static instance is empty again.
 */
#include "tessel/demos/common/room_connector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "support/package_log_capture.h"

namespace Tessel::MasterServer {
namespace {

class RecordingConnector final : public RoomConnector {
 public:
  void ConnectToGame(const RoomAccessPacket& access) override { tokens.push_back(access.Token); }
  std::vector<std::string> tokens;
};

TEST(RoomConnector, FollowsTheSceneAndHandsAccessToTheConnectorThere) {
  support::PackageLogCapture packageLog;
  engine::Engine engine;
  auto access = std::make_shared<RoomAccessPacket>();
  access->Token = "t";
  RoomConnector::Connect(access);
  EXPECT_EQ(packageLog.Last(), "Failed to connect to game server. No Game Connector was found in the scene");
  EXPECT_NE(RoomConnector::AccessData(), access);

  auto& object = engine::GameObject::Create("connector");
  auto& connector = object.AddComponent<RecordingConnector>();
  EXPECT_EQ(RoomConnector::Instance(), &connector);
  RoomConnector::Connect(access);
  EXPECT_EQ(connector.tokens, std::vector<std::string>{"t"});
  EXPECT_EQ(RoomConnector::AccessData(), access);

  engine::Destroy(object);
  // A frame is run after Destroy before the instance is expected to be gone.
  engine.Step(0.02);
  EXPECT_EQ(RoomConnector::Instance(), nullptr);
}

}  // namespace
}  // namespace Tessel::MasterServer
