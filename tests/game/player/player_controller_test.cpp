/*
 * Runs the controller's command step frame by frame and checks how actions start, how presses are
 * buffered and how the player moves. Step() builds a command, executes it and keeps it, so that a
 * test can read the result as well as the player's transform and stats. The frame number decides
 * when actions end, and the first flag separates a first execution from a replay. Tables that
 * reuse one player clear its actions between rows.
 */
#include "game/player/player_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/circle_collider_2d.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/physics_2d.h"
#include "game/player/game_actions/active_game_action.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeBlueprint;
using vellgard_test::MakeCommand;
using vellgard_test::Press;

// start and end count from the frame the blueprint starts: (0, 40) started at 100 ends at 140.
GameActionWithParams Animation(std::int32_t start, std::int32_t end) {
  return {1, GAME_ACTION_TYPE::Animation, 0, start, end, {{0, 1}}};
}
// The factor goes into the second parameter list, hence the empty braces before it.
GameActionWithParams Movement(std::int32_t start, std::int32_t end, float speed) {
  return {1, GAME_ACTION_TYPE::Movement, 0, start, end, {}, {{0, speed}}};
}

class PlayerStepTest : public ::testing::Test {
 protected:
  // The false passed to ExecuteCommand means that this is no correction; first false makes it a
  // replay.
  void Step(std::int32_t frame, bool first, engine::Vector2 direction = {}, Press press = {}) {
    auto command = MakeCommand(frame, first, direction, press);
    player.controller.ExecuteCommand(*command, false);
    last = std::move(command);
  }
  engine::Vector3 Position() const { return player.root.transform().position(); }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::PlayerRig<> player;
  // Null until the first Step; holds the latest command with the result saved into it.
  std::unique_ptr<ControllerCommand> last;
};

// A press while new blueprints are held back is kept only when nothing is kept yet and the
// frame is past the buffer block; it starts at the first free first execution, and that
// command's own press is dropped.
TEST_F(PlayerStepTest, PressesAreBufferedOnlyInTheLastFramesOfAnAnimation) {
  auto attack = MakeBlueprint(1, {Animation(0, 40)});
  auto special = MakeBlueprint(3, {Animation(0, 10)});
  player.inventory.Bind(INPUT_ACTION::Attack, attack);
  player.inventory.Bind(INPUT_ACTION::SpecialAbility, special);
  PlayerController& c = player.controller;

  Step(100, true, {}, {.left = true});
  ASSERT_TRUE(c.AddingNewActionsBlocked());
  EXPECT_EQ(c.ActionBufferBlockedUntil(), 110);  // end 140 - 30
  Step(110, true, {}, {.right = true});
  EXPECT_EQ(c.BuffedAction(), INPUT_ACTION::Unset) << "not past the buffer block";
  Step(111, true, {}, {.right = true});
  EXPECT_EQ(c.BuffedAction(), INPUT_ACTION::SpecialAbility);
  Step(112, true, {}, {.left = true});
  EXPECT_EQ(c.BuffedAction(), INPUT_ACTION::SpecialAbility) << "the buffer holds one press";

  // The attack's block lasts through frame 139 and is lifted in step 140, which makes 141 the
  // first step that can start the kept press.
  for (std::int32_t f = 113; f <= 140; ++f) Step(f, true);
  EXPECT_FALSE(c.AddingNewActionsBlocked()) << "the animation finished at its end frame";
  Step(141, true, {}, {.left = true});
  // The finished attack is still listed beside the special ability.
  ASSERT_EQ(c.ActiveGameActions().size(), 2U);
  // Both blueprints play animation 1, and the mirrored start marks the special ability. std::count
  // compares whole strings, so "Start 1" does not match it.
  EXPECT_EQ(std::count(player.animation.begin(), player.animation.end(), "Start 1 mirrored"), 1)
      << "the buffered press started";
  EXPECT_EQ(c.BuffedAction(), INPUT_ACTION::Unset);
  EXPECT_EQ(std::count(player.animation.begin(), player.animation.end(), "Start 1"), 1)
      << "the left press of frame 141 was dropped";
}

// A replayed command starts nothing and runs no instruction, but moves and regenerates
// stamina again and saves its result.
TEST_F(PlayerStepTest, ReplayRepeatsMovementStaminaAndResultOnly) {
  player.inventory.Bind(INPUT_ACTION::Attack, MakeBlueprint(1, {Animation(0, 10)}));
  // This instruction is waiting when the replay begins and must still be waiting after it: a
  // replay that ran it would apply it twice.
  player.controller.AddInstructionToBeSaved(5, 90, 1, 90, 0);
  player.stats.stamina.value = 50;

  Step(100, false, {1, 0}, {.left = true});

  EXPECT_TRUE(player.controller.ActiveGameActions().empty());
  EXPECT_EQ(player.controller.InstructionsToBeExecutedThisFrame().size(), 1U);
  // At 5 units a second and 30 frames a second, one step covers 5/30, about 0.167. Stamina
  // regenerates by 2, from 50 to 52.
  EXPECT_NEAR(Position().x, 5.0F / 30, 1e-5);
  EXPECT_EQ(player.stats.stamina.value, 52);
  EXPECT_NEAR(last->Result().MainPosition().x, 5.0F / 30, 1e-5);
  EXPECT_EQ(last->Result().Stamina(), 52);
}

// The speed of one step from the movement actions' factors, the inventory's bonus and the floor.
TEST_F(PlayerStepTest, SpeedFromModifiersHasAFloorWhileMoving) {
  struct Case {
    const char* name;
    std::vector<GameActionWithParams> actions;
    std::int32_t bonus;
    float speed;
  };
  // Factors add up as differences from 1: two of 1.5 give 1 + 0.5 + 0.5 = 2 and a speed of 10,
  // where multiplying would give 11.25. Factors 0.5, 0.5 and 1.0 sum to a modifier of -1, which
  // would stop the player, so the floor of 0.1 applies. A single factor of 0 is a deliberate stop
  // and skips the floor.
  const std::vector<Case> cases = {
      {"none", {}, 0, 5.0F},
      {"bonus 20 percent", {}, 20, 6.0F},
      {"one 1.5", {Movement(0, 5, 1.5F)}, 0, 7.5F},
      {"two 1.5", {Movement(0, 5, 1.5F), Movement(0, 5, 1.5F)}, 0, 10.0F},
      {"modifier -1 gives the floor", {Movement(0, 5, 0.5F), Movement(0, 5, 0.5F), Movement(0, 5, 1.0F)}, 0, 0.1F},
      {"speed 0 blocks", {Movement(0, 5, 0)}, 0, 0},
  };
  std::int32_t frame = 1000;
  for (const Case& c : cases) {
    player.controller.ActiveGameActions().clear();
    player.inventory.speedBonus = c.bonus;
    auto blueprint = MakeBlueprint(7, c.actions);
    // Activated directly at the frame of the following step, so the movement actions are already
    // running when the speed is computed.
    player.controller.ActivateNewActions(frame, false, INPUT_ACTION::Unset, *blueprint, frame, 0);
    Step(frame, true, {0, 1});
    EXPECT_NEAR(player.controller.CurrentSpeed(), c.speed, 1e-5) << c.name;
    frame += 100;
  }
}

// With collider radius r in a field of half side m, a move ends inside [r - m, m - r]; an
// unset field (-1) does not clamp at all.
TEST_F(PlayerStepTest, WallClampKeepsThePlayerInsideTheField) {
  struct Case {
    float mapSize;
    engine::Vector3 start;
    engine::Vector2 direction;
    engine::Vector3 end;
  };
  const float step = 5.0F / 30;
  // With r = 0.5 and m = 10 the limits are -9.5 and 9.5. From 9.4 a step of 0.167 would reach
  // 9.567 and is cut to 9.5. In the second row x would reach -9.55 and y -9.583, and each axis is
  // clamped by itself.
  const std::vector<Case> cases = {
      {10, {9.4F, 0, 0}, {1, 0}, {9.5F, 0, 0}},
      {10, {-9.45F, -9.45F, 0}, {-0.6F, -0.8F}, {-9.5F, -9.5F, 0}},
      {10, {0, 0, 0}, {0, 1}, {0, step, 0}},
      {-1, {0, 0, 0}, {1, 0}, {step, 0, 0}},
      {-1, {40, -40, 0}, {0, -1}, {40, -40 - step, 0}},
  };
  for (const Case& c : cases) {
    player.controller.SetMapSize(c.mapSize);
    player.root.transform().SetPosition(c.start);
    Step(1, true, c.direction);
    EXPECT_NEAR(Position().x, c.end.x, 1e-4) << "map " << c.mapSize << " from " << c.start.x;
    EXPECT_NEAR(Position().y, c.end.y, 1e-4) << "map " << c.mapSize << " from " << c.start.y;
  }
}

TEST_F(PlayerStepTest, ObstaclePushesThePlayerOutToItsRadius) {
  engine::GameObject& rock = engine::GameObject::Create("Rock");
  rock.SetLayer(3);
  rock.AddComponent<engine::CircleCollider2D>().SetRadius(1.0F);
  // The new collider has to be known to physics before the step looks for obstacles.
  engine::Physics2D::SyncTransforms();
  // The mask holds one bit per layer, so bit 3 matches the rock's layer 3.
  player.references.obstacleMask = 1 << 3;
  // At 1.2 the player already overlaps the rock. The step would take it on to about 1.033, and the
  // push sets it back to 1.5.
  player.root.transform().SetPosition({1.2F, 0, 0});

  Step(1, true, {-1, 0});

  EXPECT_NEAR(Position().x, 1.5F, 1e-4) << "closest point (1, 0) plus the radius 0.5 along the normal";
  EXPECT_NEAR(Position().y, 0, 1e-4);
}

TEST_F(PlayerStepTest, HeadingFollowsTheMoveAndStaysWhenStill) {
  Step(1, true, {-1, 0});
  EXPECT_NEAR(player.SimulationRoot().localEulerAngles().z, 180, 1e-3);
  Step(2, true, {0, 1});
  EXPECT_NEAR(player.SimulationRoot().localEulerAngles().z, 90, 1e-3);
  // Without a direction there is no angle to compute; falling back to 0 would turn a standing
  // player to the right. The kept 90 also goes into the result.
  Step(3, true, {});
  EXPECT_NEAR(player.SimulationRoot().localEulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(last->Result().MainRotation(), 90, 1e-3);
}

TEST_F(PlayerStepTest, SectorCellsAreTwentyWideAroundTheOrigin) {
  struct Case {
    float x, y;
    Sector sector;
  };
  // Cell 0 reaches from -10 to 10 with both ends included, so 10 is still in it and 10.01 is in
  // cell 1. Cell 2 starts just past 30, and the negative side mirrors this.
  const std::vector<Case> cases = {
      {10, -10, {0, 0}}, {10.01F, 0, {1, 0}}, {-10.01F, 30, {-1, 1}}, {30.01F, -30.01F, {2, -2}}, {0, 0, {0, 0}}};
  for (const Case& c : cases) {
    player.root.transform().SetPosition({c.x, c.y, 0});
    // No direction is given, since a move would carry the player off the border being tested.
    Step(1, true);
    EXPECT_EQ(player.controller.CurrentSector(), c.sector) << c.x << ", " << c.y;
  }
}

TEST_F(PlayerStepTest, ScaleGrowsHalfAUnitPerLevel) {
  // The scale is 1 + 0.5 * (level - 1): level 9 gives 5 and level 12 gives 6.5, so there is no cap
  // within these levels.
  const std::vector<std::pair<std::int32_t, float>> cases = {{1, 1.0F}, {2, 1.5F}, {9, 5.0F}, {12, 6.5F}};
  for (auto [level, scale] : cases) {
    player.stats.level = level;
    player.controller.RefreshSize();
    EXPECT_FLOAT_EQ(player.controller.TransformScaleSize(), scale) << level;
    EXPECT_FLOAT_EQ(player.references.SimulationRigTransform()->localScale().x, scale) << level;
  }
}

// The serpent forbids attacks while it attacks, the ship while it waits; the latest event wins.
TEST_F(PlayerStepTest, MapStagesBlockAttacks) {
  player.inventory.Bind(INPUT_ACTION::Attack, MakeBlueprint(1, {Animation(0, 5)}));
  struct Case {
    std::function<void()> raise;
    bool blocked;
  };
  PlayerController& c = player.controller;
  const std::vector<Case> cases = {
      {[&] { c.OnNaglfarStageChanged(NaglfarStage::Waiting); }, true},
      {[&] { c.OnNaglfarStageChanged(NaglfarStage::Attacking); }, false},
      {[&] { c.OnJormungandrStageChanged(JormungandrStage::Attacking); }, true},
      {[&] { c.OnJormungandrStageChanged(JormungandrStage::IslandSinking); }, false},
  };
  std::int32_t frame = 100;
  for (const Case& k : cases) {
    c.ActiveGameActions().clear();
    // An attack started in an earlier row blocks new ones. Lifting that block leaves the map stage
    // as the sole reason for a refusal.
    c.BlockNewActions(false, -1);
    k.raise();
    Step(frame, true, {}, {.left = true});
    EXPECT_EQ(c.ActiveGameActions().empty(), k.blocked) << frame;
    frame += 100;
  }
  EXPECT_TRUE(log.Has("!!!OnNaglfarStageChanged: Waiting"));
}

TEST_F(PlayerStepTest, NoStaminaWarnsAndStartsNothing) {
  player.inventory.Bind(INPUT_ACTION::Attack, MakeBlueprint(1, {Animation(0, 5)}));
  player.stats.stamina.value = 0;
  // With the maximum at 0 too, regeneration within the step cannot pay for the attack.
  player.stats.stamina.max = 0;
  Step(100, true, {}, {.left = true});
  EXPECT_TRUE(player.controller.ActiveGameActions().empty());
  EXPECT_EQ(player.stats.noStaminaWarnings, std::vector<std::int32_t>{100});
  // A press refused for lack of stamina is not buffered, unlike one refused because an animation
  // is running.
  EXPECT_EQ(player.controller.BuffedAction(), INPUT_ACTION::Unset);
}

TEST_F(PlayerStepTest, DisabledControllerRefusesTheCommand) {
  player.controller.SetIsEnabled(false);
  Step(1, true, {1, 0});
  EXPECT_TRUE(log.Has("not executing command, because not enabled"));
  EXPECT_FLOAT_EQ(Position().x, 0);
}

TEST_F(PlayerStepTest, UnknownActionTypesAreSkipped) {
  auto blueprint = MakeBlueprint(
      7, {{7, GAME_ACTION_TYPE::Heal, 0, 0, 5}, Animation(0, 5), {7, GAME_ACTION_TYPE::Event, 0, 0, 5}});
  player.controller.ActivateNewActions(1, false, INPUT_ACTION::Unset, *blueprint, 1, 0);
  EXPECT_EQ(player.controller.ActiveGameActions().size(), 1U);
  EXPECT_EQ(log.Count("Unknown action type!!"), 1);
}

TEST(PlayerControllerText, FrameTextsArePaddedByTwoSpacesPerMissingCharacter) {
  // The label has 9 characters and the number 3, so 6 are missing and 12 spaces are added. In the
  // second call the number is longer than its label, and nothing is added.
  EXPECT_EQ(PlayerController::FormatFrameText("123", "CMD FRAME"), std::string(12, ' ') + "123");
  EXPECT_EQ(PlayerController::FormatFrameText("1234567890", "CMD"), "1234567890");
}

}  // namespace
}  // namespace Vellgard
