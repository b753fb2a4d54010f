/*
 * Plays a predicting client against a test game server and compares both players afterwards. The
 * client replicates its player from a prefab, and the server runs the received commands on a
 * player object of its own, with the same blueprint bound to Attack. Frame moves the world, the
 * client and the server on by one step; Join waits for the local player, and the tests then script
 * joystick and attacks. The recorded calls are finally evaluated for results that differ from the
 * prediction, and position and stamina are compared directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "game/player/player_controller_client.h"
#include "game/services/i_local_player_screens.h"
#include "replication/client.h"
#include "replication/engine_entity_pool.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"
#include "support/fake_player_parts.h"
#include "support/game_server/prediction_record.h"
#include "support/game_server/test_game_server.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeBlueprint;

using testsupport::CheckPrediction;
using testsupport::Joystick;
using testsupport::PredictionOutcome;
using testsupport::RecordedClient;

// The client's player predicts with the command step; the test game server runs the same step
// for it on a player object of its own, and can push that player once.
class PredictionTest : public ::testing::Test {
 protected:
  PredictionTest() {
    LocalPlayerScreens::Set(joystick);
    auto attack = MakeBlueprint(1, {{1, GAME_ACTION_TYPE::Animation, 0, 0, 12, {{0, 1}}},
                                    {1, GAME_ACTION_TYPE::Movement, 0, 0, 12, {}, {{0, 0.0F}}},
                                    {1, GAME_ACTION_TYPE::Resource, 0, 0, 1, {{0, 30}}}});
    // Both sides share this one blueprint. A different binding on either side would show up as a
    // divergence that has nothing to do with prediction.
    serverPlayer.inventory.Bind(INPUT_ACTION::Attack, attack);
    prefab.inventory.Bind(INPUT_ACTION::Attack, attack);
    serverPlayer.root.transform().SetPosition({1, 2, 0});

    server.SetCommandHandler([this](replication::Entity&, ControllerCommand& command) {
      // The push comes before the command runs, so that command's result already contains the 2
      // units the client could not foresee. A sequence matches once, which gives a single wrong
      // prediction.
      if (command.Sequence() == pushAt) {
        engine::Vector3 p = serverPlayer.root.transform().position();
        serverPlayer.root.transform().SetPosition({p.x, p.y + 2, 0});
      }
      serverPlayer.controller.ExecuteCommand(command, false);
    });
    server.Start();

    ReplicationEnvironment::Install();
    client.SetSceneTable(ReplicationScenes::Table());
    // There is no scene to load here, so the loader reports completion at once and lets the join
    // go on.
    client.SetSceneLoader([this](const std::string&) { client.SceneLoadDone(); });
    client.RegisterTokenClass<PlayerDataToken>(PlayerDataToken::kClassName);
    // The prefab is registered before Connect, so the pool can supply the player as soon as the
    // server announces it.
    pool->RegisterPrefab(ReplicationEntityIds::PlayerControllerServerEntity,
                         engine::Ref<engine::GameObject>(&prefab.root));
    client.SetEntityPool(pool);
    client.Start();
    client.Connect(server.Endpoint(),
                   std::make_unique<PlayerDataToken>("Viking", "5f1b2c3d4e5f60718293a4b5", "x"));
  }
  ~PredictionTest() override {
    // Runs in the destructor body, while the server, the pool and the player objects still exist.
    client.Disconnect();
    LocalPlayerScreens::Reset();
  }

  void Frame() {
    world.Step(1.0 / 30);
    client.Step();
    server.Step();
    // The clock is manual, so this pause takes no game time. It only gives datagrams a moment to
    // cross between the two sides.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  RecordedClient* Local() { return testsupport::RecordedClient::In(client); }
  // 900 frames of walking in circles with an attack every 40 frames.
  void WalkInCircles(RecordedClient& local) {
    for (int frame = 0; frame < 900; ++frame) {
      // 900 steps of 0.02 radians make 18 radians, almost three full circles, so the input
      // direction changes on every frame. The clicks fall on frames 0, 40, up to 880, which makes
      // 23.
      float angle = static_cast<float>(frame) * 0.02F;
      joystick->direction = {std::cos(angle), std::sin(angle)};
      if (frame % 40 == 0) local.OnLeftButtonClicked();
      Frame();
    }
  }

  RecordedClient& Join() {
    RecordedClient* local = nullptr;
    // Connecting and receiving the player takes several frames. The limit of 300 is 10 seconds of
    // game time at 30 frames a second.
    for (int i = 0; i < 300 && local == nullptr; ++i) {
      Frame();
      local = Local();
    }
    EXPECT_NE(local, nullptr);
    EXPECT_TRUE(local != nullptr && local->IsEnabled());
    return *local;
  }

  static constexpr float kVisible = PredictionOutcome::kVisible;
  void ExpectSamePlace(RecordedClient& local) {
    engine::Vector3 mine = local.transform().position();
    engine::Vector3 theirs = serverPlayer.root.transform().position();
    // Positions may differ by less than what is visible, while the stamina below must match
    // exactly.
    EXPECT_NEAR(mine.x, theirs.x, kVisible);
    EXPECT_NEAR(mine.y, theirs.y, kVisible);
    EXPECT_EQ(local.ActiveStats()->Stamina().LocalValue(), serverPlayer.stats.stamina.value);
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  std::shared_ptr<Joystick> joystick = std::make_shared<Joystick>();
  // Declared before server, whose command handler uses it, so it is destroyed after it. The client
  // comes last in the list and is therefore the first to go.
  vellgard_test::PlayerRig<PlayerController> serverPlayer;
  vellgard_test::PlayerRig<RecordedClient> prefab;
  // Command sequence at which the server's player is pushed. The walking tests leave it at 0 and
  // expect no divergent result.
  std::uint32_t pushAt = 0;
  testsupport::TestGameServer server;
  std::shared_ptr<replication::EnginePrefabPool> pool = std::make_shared<replication::EnginePrefabPool>();
  replication::Client client;
};

TEST_F(PredictionTest, ReplaysAfterAPushConvergeOnTheServersResult) {
  pushAt = 40;
  RecordedClient& local = Join();
  joystick->direction = {1, 0};
  for (int frame = 0; frame < 90; ++frame) {
    // The attack begins ahead of the pushed command 40 and the turn at frame 60 follows it, so the
    // replays cover an action as well as a change of input.
    if (frame == 20) local.OnLeftButtonClicked();
    if (frame == 60) joystick->direction = {0, -1};
    Frame();
  }
  joystick->direction = {};
  for (int frame = 0; frame < 30; ++frame) Frame();

  PredictionOutcome outcome = CheckPrediction(*local.calls);
  EXPECT_GT(outcome.corrections, 60);
  EXPECT_EQ(outcome.divergent, 1) << "only the pushed command's result differed from the prediction";
  ExpectSamePlace(local);
  EXPECT_LT(serverPlayer.root.transform().position().x, 1 + 90 * 5.0F / 30)
      << "the attack held the player still";
  // One click, one charge of the full 30: the client's replays must not make the server charge
  // again.
  EXPECT_EQ(serverPlayer.stats.stamina.charges, std::vector<std::int32_t>{30});
}

// 900 frames of walking in circles with an attack every 40 frames: the prediction never
// differs from the server's result.
TEST_F(PredictionTest, ScriptedWalkingAndAttackingNeedsNoCorrection) {
  RecordedClient& local = Join();
  WalkInCircles(local);
  joystick->direction = {};
  // Idle frames let the last commands reach the server and their results come back before the two
  // places are compared.
  for (int frame = 0; frame < 30; ++frame) Frame();

  PredictionOutcome outcome = CheckPrediction(*local.calls);
  // More than 850 corrections go together with 0 divergent ones, so a correction here means a
  // result that was taken over, not a prediction that was wrong.
  EXPECT_GT(outcome.corrections, 850);
  EXPECT_EQ(outcome.divergent, 0);
  EXPECT_EQ(outcome.drifted, 0) << "the first execution ran on the input the server read";
  ExpectSamePlace(local);
  EXPECT_GT(serverPlayer.stats.stamina.charges.size(), 5U);
}

// The same walk with a twentieth of the datagrams lost each way: commands travel with their
// predecessors and results are whole, so no result differs from the prediction.
TEST_F(PredictionTest, OneDatagramInTwentyLostChangesNoResult) {
  RecordedClient& local = Join();
  // The fixed seed gives the same sequence of random numbers in every run.
  std::mt19937 random(7);
  int seen = 0;
  int dropped = 0;
  // One function serves both directions. It captures by reference, so both transports draw from
  // the same generator and add to the same two counters.
  auto drop = [&] {
    ++seen;
    const bool lost = std::uniform_real_distribution<double>(0.0, 1.0)(random) < 0.05;
    dropped += lost ? 1 : 0;
    return lost;
  };
  server.Runtime().GetTransport().SetReceiveLoss(drop);
  client.GetTransport().SetReceiveLoss(drop);
  WalkInCircles(local);
  joystick->direction = {};
  // The function refers to locals of this test, and client and server outlive those, so it has to
  // be taken out before the test returns. It also lets the closing 60 frames pass without loss.
  server.Runtime().GetTransport().SetReceiveLoss({});
  client.GetTransport().SetReceiveLoss({});
  for (int frame = 0; frame < 60; ++frame) Frame();

  // Wide limits around the 5 percent: for 2000 datagrams more than 50 and fewer than 200 may be
  // lost. They show that the loss was really applied, without depending on the exact count.
  EXPECT_GT(dropped, seen / 40) << "about one in twenty of " << seen << " datagrams is lost";
  EXPECT_LT(dropped, seen / 10);
  PredictionOutcome outcome = CheckPrediction(*local.calls);
  EXPECT_EQ(outcome.divergent, 0);
  EXPECT_EQ(outcome.drifted, 0);
  ExpectSamePlace(local);
}

}  // namespace
}  // namespace Vellgard
