#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/clock.h"
#include "engine/engine.h"
#include "game/player/game_actions/game_action_enums.h"
#include "replication/client.h"
#include "replication/engine_entity_pool.h"
#include "schema/player_data_token.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"
#include "support/fake_player_parts.h"
#include "support/game_server/prediction_record.h"
#include "support/game_server/stand_in_game_server.h"
#include "support/log_lines.h"

namespace testsupport {
namespace {

using Vellgard::ReplicationEntityIds;

// A client's local player predicting against the stand-in match, which steps the player with
// the same command step on its own player object: with nothing in the way the two agree.
class StandInPrediction : public testing::Test {
 protected:
  StandInPrediction() {
    Vellgard::LocalPlayerScreens::Set(joystick);
    StandInGameServer::Options options;
    options.Bots = 0;
    server = std::make_unique<StandInGameServer>(std::move(options));

    Vellgard::ReplicationEnvironment::Install();
    client.SetSceneTable(Vellgard::ReplicationScenes::Table());
    client.SetSceneLoader([this](const std::string&) { client.SceneLoadDone(); });
    client.RegisterTokenClass<Vellgard::PlayerDataToken>(Vellgard::PlayerDataToken::kClassName);
    pool->RegisterPrefab(ReplicationEntityIds::PlayerControllerServerEntity,
                         engine::Ref<engine::GameObject>(&prefab.root));
    pool->RegisterPrefab(ReplicationEntityIds::Leaderboard, engine::Ref<engine::GameObject>(&board));
    client.SetEntityPool(pool);
    client.Start();
    client.Connect({"127.0.0.1", server->Port()}, std::make_unique<Vellgard::PlayerDataToken>(
                                                      "Ragnar", "5f1b2c3d4e5f60718293a4b5", "ticket"));
  }
  ~StandInPrediction() override {
    client.Disconnect();
    Vellgard::LocalPlayerScreens::Reset();
  }

  void Frame() {
    world.Step(1.0 / 30);
    client.Step();
    server->Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  RecordedClient* Local() { return testsupport::RecordedClient::In(client); }
  // Until the client steers its player: that player and the server's fighter of it.
  void WaitForControl(RecordedClient*& local, MatchRules::Fighter*& fighter) {
    for (int i = 0; i < 300 && (local == nullptr || !local->IsEnabled()); ++i) {
      Frame();
      local = Local();
    }
    ASSERT_NE(local, nullptr);
    ASSERT_TRUE(local->IsEnabled());
    fighter = server->FighterOf(*server->Runtime().Connections().at(0));
    ASSERT_NE(fighter, nullptr);
    // The client walks as fast as the server's player, whose outfit it wears.
    local->GetComponent<vellgard_test::FakeInventory>()->speedBonus =
        fighter->Body->Controller().ActiveInventory()->SpeedBonus();
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  std::shared_ptr<Joystick> joystick = std::make_shared<Joystick>();
  vellgard_test::PlayerRig<RecordedClient> prefab;
  engine::GameObject& board = engine::GameObject::Create("Board");
  std::unique_ptr<StandInGameServer> server;
  std::shared_ptr<replication::EnginePrefabPool> pool = std::make_shared<replication::EnginePrefabPool>();
  replication::Client client;
};

// 300 frames of walking in small circles with a swing of the sword every 40 frames.
TEST_F(StandInPrediction, WalkingAndAttackingNeedNoCorrection) {
  RecordedClient* local = nullptr;
  MatchRules::Fighter* fighter = nullptr;
  ASSERT_NO_FATAL_FAILURE(WaitForControl(local, fighter));
  // The client swings what the server's player holds.
  const auto* sword =
      fighter->Body->Controller().ActiveInventory()->GetCurrentBlueprint(Vellgard::INPUT_ACTION::Attack, 0);
  ASSERT_NE(sword, nullptr);
  auto* held = local->GetComponent<vellgard_test::FakeInventory>();
  held->Bind(Vellgard::INPUT_ACTION::Attack, sword->Blueprint, sword->ItemID, sword->TwoHandedWeapon);
  const int id = fighter->Id;
  const engine::Vector2 start = fighter->Position;

  for (int frame = 0; frame < 300; ++frame) {
    const float angle = static_cast<float>(frame) * 0.06F;
    joystick->direction = {std::cos(angle), std::sin(angle)};
    if (frame % 40 == 0) local->OnLeftButtonClicked();
    Frame();
  }
  joystick->direction = {};
  for (int frame = 0; frame < 30; ++frame) Frame();

  const PredictionOutcome outcome = CheckPrediction(*local->calls);
  EXPECT_GT(outcome.corrections, 250);
  EXPECT_EQ(outcome.divergent, 0);
  EXPECT_EQ(outcome.drifted, 0);
  const MatchRules::Fighter* after = server->Rules().Find(id);
  ASSERT_NE(after, nullptr);
  const engine::Vector3 mine = local->transform().position();
  EXPECT_NEAR(mine.x, after->Position.x, PredictionOutcome::kVisible);
  EXPECT_NEAR(mine.y, after->Position.y, PredictionOutcome::kVisible);
  EXPECT_GT(std::hypot(after->Position.x - start.x, after->Position.y - start.y), 0.5F) << "it walked";
  EXPECT_EQ(local->ActiveStats()->Stamina().LocalValue(), after->Stamina);
}

// A grown player walking into the edge of the map: the server's body is as wide as the
// client's, so both stop it at the same place.
TEST_F(StandInPrediction, AGrownPlayerStopsAtTheWallWhereTheClientStopsIt) {
  RecordedClient* local = nullptr;
  MatchRules::Fighter* fighter = nullptr;
  ASSERT_NO_FATAL_FAILURE(WaitForControl(local, fighter));
  const int id = fighter->Id;
  // Size 49 is level 5; the client's size stat gives its player that level.
  fighter->Size = 49;
  local->GetComponent<vellgard_test::FakeStats>()->level = 5;
  local->RefreshSize();
  // The map's edge, as the client's map level gives it.
  local->SetMapSize(MatchRules::kMapSize);

  joystick->direction = {1, 0};
  for (int frame = 0; frame < 450; ++frame) {
    // The sea lies between the island and the wall; the player wades through unharmed, and
    // the runes on its way do not make it grow past what the client was told.
    fighter = server->Rules().Find(id);
    ASSERT_NE(fighter, nullptr);
    fighter->HP = fighter->MaxHP;
    fighter->Size = 49;
    Frame();
  }
  joystick->direction = {};
  for (int frame = 0; frame < 30; ++frame) Frame();

  const PredictionOutcome outcome = CheckPrediction(*local->calls);
  EXPECT_EQ(outcome.divergent, 0);
  const MatchRules::Fighter* after = server->Rules().Find(id);
  ASSERT_NE(after, nullptr);
  EXPECT_NEAR(after->Position.x, MatchRules::kMapSize - 3 * MatchRules::kBodyRadius, 1e-3F) << "at the wall";
  EXPECT_NEAR(local->transform().position().x, after->Position.x, PredictionOutcome::kVisible);
}

}  // namespace
}  // namespace testsupport
