/*
 * Feeds state changes to the serpent, ship and leaderboard proxies as replication would and checks
 * what they do to the scene. A test makes an object from a template, activates it, attaches its
 * proxy and then sends values by property number. The serpent and ship stages reach the flood, the
 * camera zoom, the shown objects and the stage events, and their countdowns reach the shared match
 * countdown or the zoom. The order of the values matters, since a stage is played with what
 * arrived before it. The route curve and the oar stroke are tested directly on the ship.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/effects/client_camera.h"
#include "game/maps/jormungandr_controller_proxy.h"
#include "game/maps/jormungandr_island.h"
#include "game/maps/leaderboard_refresher.h"
#include "game/maps/match_templates.h"
#include "game/maps/naglfar_controller_proxy.h"
#include "game/maps/naglfar_ship.h"
#include "game/services/i_match_countdown.h"
#include "game/services/match_stage_events.h"
#include "schema/jormungandr_state.h"
#include "schema/leaderboard_state.h"
#include "schema/naglfar_state.h"
#include "support/log_lines.h"
#include "support/replicated_entity.h"

namespace Vellgard::world_test {
namespace {

using vellgard_test::ReplicatedEntity;

// Property numbers of the serpent's and the ship's states.
constexpr int kSerpentCountdown = 2, kSerpentStage = 3, kSerpentRound = 4;
// The numbers count within one entity's state and are not shared: the countdown is 2 in both, but
// the stage is 3 for the serpent and 0 for the ship.
constexpr int kShipStage = 0, kShipCountdown = 2;

// Keeps the seconds in order of arrival, so a test sees how often the countdown was updated as
// well as the last value.
struct CountdownLog final : IMatchCountdown {
  std::vector<std::int32_t> seconds;
  void UpdateTime(std::int32_t s) override { seconds.push_back(s); }
};

// A match camera that has its player, an island, and the hazards' listeners.
class HazardsTest : public ::testing::Test {
 protected:
  HazardsTest() {
    auto& cameraGo = engine::GameObject::Create("Main Camera");
    camera = &cameraGo.AddComponent<engine::Camera>();
    // This is the normal view size that the tests expect back once a zoom has ended.
    camera->SetOrthographicSize(10);
    client = &cameraGo.AddComponent<ClientCamera>();
    client->MainCamera = *camera;
    world.Step(1.0 / 30);
    auto& player = engine::GameObject::Create("Player");
    engine::GameObject::Create("Simulation", &player.transform());
    auto& render = engine::GameObject::Create("Render", &player.transform());
    // The rig stands off centre, so a camera that went on following the player during the
    // serpent's attack would not be at the origin where the test expects it.
    engine::GameObject::Create("Rig", &render.transform()).transform().SetPosition({3, 4, 0});
    client->OnClientControlGained(player);

    auto& island = engine::GameObject::Create("Island");
    flood = &island.AddComponent<JormungandrIsland>();
    flood->islandOuterTransform = island.transform();
    MatchCountdown::Set(countdown);
  }
  // The countdown is set globally, so it is withdrawn here before the next test can reach this
  // fixture's log.
  ~HazardsTest() override { MatchCountdown::Reset(); }

  engine::Engine world;
  // The three pointers refer to components in the scene that the constructor fills in; the fixture
  // does not own them.
  engine::Camera* camera = nullptr;
  ClientCamera* client = nullptr;
  JormungandrIsland* flood = nullptr;
  std::shared_ptr<CountdownLog> countdown = std::make_shared<CountdownLog>();
  vellgard_test::LogLines log;
};

TEST_F(HazardsTest, SerpentStagesFloodShowZoomAndRaiseTheirEvent) {
  auto& serpentGo = MatchTemplates::Serpent(nullptr, 3);
  serpentGo.SetActive(true);
  auto& proxy = *serpentGo.GetComponent<JormungandrControllerProxy>();
  ReplicatedEntity<JormungandrState> serpent(serpentGo, 1);
  // Declared before the subscription, whose handler writes to it, so it is destroyed after it.
  std::vector<JormungandrStage> raised;
  auto sub =
      MatchStageEvents::OnJormungandrStageChanged.Add([&](JormungandrStage s) { raised.push_back(s); });
  serpent.Attach(proxy);
  const auto& render = *proxy.playerReferences->RenderGO();
  EXPECT_TRUE(proxy.IsEnabled());
  EXPECT_FALSE(render.activeSelf());

  // The round is sent ahead of the stage because the flood started by IslandSinking takes its size
  // from it. Round 3 gives the target 0.7.
  serpent.Receive(kSerpentRound, 3);
  serpent.Receive(kSerpentStage, static_cast<int>(JormungandrStage::IslandSinking));
  EXPECT_TRUE(flood->IsInundating());
  EXPECT_FLOAT_EQ(flood->TargetSize(), 0.7F);

  serpent.Receive(kSerpentStage, static_cast<int>(JormungandrStage::Attacking));
  EXPECT_TRUE(render.activeSelf());
  EXPECT_TRUE(client->ZoomOutActive());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 19.0F);
  EXPECT_EQ(camera->transform().position(), (engine::Vector3{0, 0, 0}));
  // The tongue shows in the first frame of the attack; the poison once the serpent's own clip
  // has the tongue out (its event), a little later.
  const auto* animator = serpentGo.GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  const auto& tongue = serpentGo.transform().Find("SimulationRoot/Render/Tongue")->gameObject();
  world.Step(1.0 / 30);
  EXPECT_EQ(proxy.TongueTimer(), -1.0F);
  EXPECT_FALSE(proxy.poisonObject->activeSelf());
  int frames = 0;
  // Steps until the poison appears, for at most 90 frames or three seconds, so a poison that never
  // comes fails the next check instead of hanging the test.
  for (; frames < 90 && !proxy.poisonObject->activeSelf(); ++frames) world.Step(1.0 / 30);
  EXPECT_TRUE(proxy.poisonObject->activeSelf());
  // More than five frames at 30 per second means the poison came over a sixth of a second after
  // the first frame of the attack.
  EXPECT_GT(frames, 5) << "the poison waits for the tongue";
  EXPECT_TRUE(animator->IsInState("Tongue"));
  EXPECT_TRUE(tongue.activeSelf());
  // The flag is already down while the Tongue state is still playing, so the clip is not started
  // again when it ends and the animator can return to Idle.
  EXPECT_FALSE(animator->GetBool(JormungandrControllerProxy::ANIMATOR_KEY));
  EXPECT_TRUE(log.Has("Tongue shown, should instantiate poison!"));
  // The clip runs out and the tongue goes back in; the poison stays.
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 30);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(tongue.activeSelf());
  EXPECT_TRUE(proxy.poisonObject->activeSelf());

  // Going back to Waiting has to undo everything the attack did: the serpent and the poison are
  // hidden and the view returns from 19 to 10.
  serpent.Receive(kSerpentStage, static_cast<int>(JormungandrStage::Waiting));
  EXPECT_FALSE(render.activeSelf());
  EXPECT_FALSE(proxy.poisonObject->activeSelf());
  EXPECT_FALSE(client->ZoomOutActive());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.0F);

  serpent.Receive(kSerpentCountdown, 42);
  EXPECT_EQ(countdown->seconds, (std::vector<std::int32_t>{42}));
  // One event per stage received, in order; the round and the countdown raise none.
  EXPECT_EQ(raised, (std::vector<JormungandrStage>{JormungandrStage::IslandSinking,
                                                   JormungandrStage::Attacking, JormungandrStage::Waiting}));
  EXPECT_TRUE(log.Has("Stage changed: Attacking"));
}

TEST_F(HazardsTest, ShipWaitsZoomedOutNarrowsAtFiveSecondsAndSailsOffOnAttack) {
  auto& shipGo = engine::GameObject::Create("NaglfarShip");
  auto& visual = engine::GameObject::Create("Ship", &shipGo.transform());
  auto& ship = shipGo.AddComponent<NaglfarShip>();
  ship.shipGO = visual;
  for (int r = 0; r < 2; ++r) {
    auto& route = engine::GameObject::Create("Route").AddComponent<Route>();
    for (int k = 0; k < 4; ++k) {
      auto& p = engine::GameObject::Create("P", &route.transform());
      // Both routes are straight and evenly spaced, at x 0, 10, 20 and 30. Route 0 lies at y 0 and
      // route 1 at y 10.
      p.transform().SetPosition({10.0F * static_cast<float>(k), 10.0F * static_cast<float>(r), 0});
      route.controlPoints[static_cast<std::size_t>(k)] = p.transform();
    }
    ship.routes.emplace_back(route);
  }
  world.Step(1.0 / 30);
  // Having routes is not enough to sail: the ship stays hidden until a stage starts it.
  EXPECT_EQ(ship.CurrentState(), SHIP_STATE::Hidden);
  EXPECT_FALSE(visual.activeSelf());

  auto& controllerGo = MatchTemplates::ShipController(nullptr);
  controllerGo.SetActive(true);
  auto& proxy = *controllerGo.GetComponent<NaglfarControllerProxy>();
  ReplicatedEntity<NaglfarState> entity(controllerGo, 3);
  std::vector<NaglfarStage> raised;
  auto sub = MatchStageEvents::OnNaglfarStageChanged.Add([&](NaglfarStage s) { raised.push_back(s); });
  entity.Attach(proxy);
  // Attaching starts the waiting stage itself, without the event.
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(ship.CurrentState(), SHIP_STATE::Approaching);
  EXPECT_TRUE(visual.activeSelf());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 20.0F);
  EXPECT_EQ(camera->transform().position(), (engine::Vector3{0, 14, 0}));

  // Five seconds before the attack the view goes from 20 back to 10, while the stage is still the
  // waiting one.
  entity.Receive(kShipCountdown, 5);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.0F);

  // Before route 0 ends the attack turns the ship around onto route 1 from its start.
  ship.Sail(2.0F);
  // Confirms that the ship has really moved along route 0, since otherwise the zero checked after
  // the attack would prove nothing.
  EXPECT_GT(ship.TParam(), 0.0F);
  entity.Receive(kShipStage, static_cast<int>(NaglfarStage::Attacking));
  EXPECT_EQ(ship.CurrentState(), SHIP_STATE::Leaving);
  EXPECT_EQ(ship.TParam(), 0.0F);
  EXPECT_FALSE(client->ZoomOutActive());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.0F);
  // The countdown already stood at 5, so a 4 goes in between to make the second 5 a change of
  // value.
  entity.Receive(kShipCountdown, 4);
  entity.Receive(kShipCountdown, 5);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.0F) << "five seconds during the attack change nothing";
  EXPECT_FALSE(client->ZoomOutActive());

  // Route 1 takes ten seconds; at its end the ship hides.
  for (int i = 0; i < 11; ++i) ship.Sail(1.0F);
  // Eleven steps of one second go past the ten the route needs, so the end is reached even if
  // rounding leaves the tenth step just short.
  EXPECT_EQ(ship.CurrentState(), SHIP_STATE::Hidden);
  EXPECT_FALSE(visual.activeSelf());
  EXPECT_FALSE(ship.HasActiveRoute());

  entity.Receive(kShipStage, static_cast<int>(NaglfarStage::Ending));
  EXPECT_EQ(raised, (std::vector<NaglfarStage>{NaglfarStage::Attacking, NaglfarStage::Ending}));
  EXPECT_TRUE(log.Has("StartCurrentStage: Ending"));
  // A later stage must not bring back a ship that has sailed off.
  EXPECT_EQ(ship.CurrentState(), SHIP_STATE::Hidden);
}

TEST(NaglfarRoute, BezierPointsAndOarStroke) {
  // Halfway, the four cubic weights are 1/8, 3/8, 3/8 and 1/8, so x is 3.75 + 11.25 + 5 = 20 and y
  // is 7.5 + 7.5 = 15. At a quarter the uneven weights give x 9.0625 and y 11.25, which would
  // expose control points taken in the wrong order.
  const std::vector<engine::Vector2> p = {{0, 0}, {10, 20}, {30, 20}, {40, 0}};
  const struct {
    float t;
    engine::Vector2 at;
  } points[] = {{0, {0, 0}},
                {1, {40, 0}},
                {0.5F, {20, 15}},
                {0.25F, {0.421875F * 10 + 0.140625F * 30 + 0.015625F * 40, 0.5625F * 20}}};
  for (const auto& c : points) {
    const engine::Vector2 got = NaglfarShip::CalculatePosition(p, c.t);
    EXPECT_NEAR(got.x, c.at.x, 1e-4) << c.t;
    EXPECT_NEAR(got.y, c.at.y, 1e-4) << c.t;
  }

  // An oar at 120 degrees snaps to full size and opacity and swings back at twice the speed.
  engine::Engine world;
  auto& shipGo = engine::GameObject::Create("Ship");
  auto& oar = engine::GameObject::Create("Oar", &shipGo.transform());
  auto& sprite = oar.AddComponent<engine::SpriteRenderer>();
  sprite.SetColor({1, 1, 1, 0.2F});
  oar.transform().SetLocalScale({0.8F, 0.8F, 1});
  // Half a degree short of the turning point, so the first short step overshoots it and has to be
  // held at exactly 120.
  oar.transform().SetLocalEulerAngles({0, 0, 119.5F});
  auto& ship = shipGo.AddComponent<NaglfarShip>();
  ship.oarsT = {oar.transform()};
  world.Step(1.0 / 30);
  ship.AnimateOars(0.1F);
  EXPECT_NEAR(oar.transform().localEulerAngles().z, 120.0F, 1e-3);
  EXPECT_EQ(oar.transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(sprite.color().a, 1.0F);
  // One second back covers 20 degrees, from 120 to 100.
  ship.AnimateOars(1.0F);
  EXPECT_NEAR(oar.transform().localEulerAngles().z, 100.0F, 1e-3);
  // Two more seconds would reach 60, but the stroke stops at 80 and turns forward again, which is
  // why Returning is false.
  ship.AnimateOars(2.0F);
  EXPECT_NEAR(oar.transform().localEulerAngles().z, 80.0F, 1e-3);
  EXPECT_FALSE(ship.Oars()[0].Returning);
}

TEST(TopFive, RowsStartEmptyChangeInPlaceAndStayAfterDetach) {
  engine::Engine world;
  auto& boardGo = MatchTemplates::Leaderboard(nullptr);
  boardGo.SetActive(true);
  auto& refresher = *boardGo.GetComponent<LeaderboardRefresher>();
  ReplicatedEntity<LeaderboardState> board(boardGo, 2);
  board.Attach(refresher);
  EXPECT_TRUE(LeaderboardRefresher::IsInitialized());
  // Places count from 1, and all five rows exist right after attaching, before any value has
  // arrived.
  for (int place = 1; place <= 5; ++place) {
    const auto* row = LeaderboardRefresher::TopPlayers.Find(place);
    ASSERT_NE(row, nullptr) << place;
    EXPECT_EQ((*row)->Name, "");
    EXPECT_EQ((*row)->Kills, 0);
  }
  // Kills of place 3 (property 6) and the name of place 1 (property 1).
  board.Receive(6, 12);
  replication::PropertyValue name;
  // The markup in the name has to reach the row unchanged.
  name.String = "<b>Ragna</b>";
  board.Receive(1, name);
  EXPECT_EQ((*LeaderboardRefresher::TopPlayers.Find(3))->Kills, 12);
  // The neighbouring row is checked too, so a wrong step from property number to place would show.
  EXPECT_EQ((*LeaderboardRefresher::TopPlayers.Find(2))->Kills, 0);
  EXPECT_EQ((*LeaderboardRefresher::TopPlayers.Find(1))->Name, "<b>Ragna</b>");

  // Detaching only drops the initialized flag. The rows are held by the class and keep their last
  // values, so they can still be read afterwards.
  refresher.Detached();
  EXPECT_FALSE(LeaderboardRefresher::IsInitialized());
  EXPECT_EQ((*LeaderboardRefresher::TopPlayers.Find(3))->Kills, 12);
}

}  // namespace
}  // namespace Vellgard::world_test
