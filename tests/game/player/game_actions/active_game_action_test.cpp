/*
 * Drives a player controller frame by frame and checks when its running actions start, process,
 * finish and leave its list. The fixture owns the world and the player, and its Step sets the
 * command frame before processing. A small action that logs its hooks covers the plain frame
 * rules; animation, resource, status effect and projectile actions enter through blueprints, whose
 * frames are offsets from the activation frame. A pass with the flag first set to false replays
 * frames that have already run.
 */
#include "game/player/game_actions/active_game_action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/light_2d.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/item_registry.h"
#include "game/player/game_actions/animation_game_action.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/game_actions/movement_game_action.h"
#include "game/player/game_actions/resource_game_action.h"
#include "game/player/game_actions/visual_effect_game_action.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeBlueprint;
using vellgard_test::MakeCommand;

// Writes "frame:hook" for each hook the controller runs.
class Recorder final : public ActiveGameAction {
 public:
  Recorder(std::int32_t start, std::int32_t end, bool endless, bool rewindable, const GameActionWithParams& d,
           PlayerController& c, std::vector<std::string>& log)
      : ActiveGameAction(0, start, end, true, endless, d, c), log_(log) {
    // The base constructor takes no rewind flag, so it is set here, before the action reaches the
    // controller.
    SetIsRewindable(rewindable);
  }
  // The start, finish and remove hooks receive no frame and read the controller's command frame
  // instead, so their log entries are right only if that frame is set before processing.
  void OnStarted() override { log_.push_back(std::to_string(Controller().CmdFrame()) + ":start"); }
  void OnProcess(std::int32_t f) override { log_.push_back(std::to_string(f) + ":process"); }
  void OnFinished() override { log_.push_back(std::to_string(Controller().CmdFrame()) + ":finish"); }
  void Remove() override { log_.push_back(std::to_string(Controller().CmdFrame()) + ":remove"); }

 private:
  std::vector<std::string>& log_;
};

class RunningActionTest : public ::testing::Test {
 protected:
  // Both the item registry and the stamina switch are static. Without this reset the resource test
  // would leave its weapon and unlimited stamina to the tests that run after it.
  ~RunningActionTest() override {
    ItemRegistry::Unload();
    ResourceGameAction::UnlimitedStamina = false;
  }

  // One step of the controller's action handling at `frame`.
  void Step(std::int32_t frame, bool first = true) {
    PlayerController& c = player.controller;
    c.SetCmdFrame(frame);
    c.ProcessActiveActions(frame, first);
    c.OnAfterActionsReceived();
  }
  Recorder& Add(std::int32_t start, std::int32_t end, bool endless = false, bool rewindable = false) {
    // The recorder keeps references to description and hooks, both fixture members, so they stay
    // valid while a test runs.
    auto action = std::make_unique<Recorder>(start, end, endless, rewindable, description, player.controller, hooks);
    // Taken before the move, since the controller's list owns the action afterwards. The reference
    // ends when the action is removed or the list is cleared.
    Recorder& added = *action;
    player.controller.ActiveGameActions().push_back(std::move(action));
    return added;
  }
  std::vector<std::string> HooksIn(std::int32_t from, std::int32_t to, bool first = true) {
    // Clearing first makes the result cover just this range. Both ends are included, so 10 to 12
    // runs three steps.
    hooks.clear();
    for (std::int32_t f = from; f <= to; ++f) Step(f, first);
    return hooks;
  }

  // Declared before player, so the world exists when the player's objects are created and is
  // destroyed after them. The manual clock keeps real time out of the tests.
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::PlayerRig<> player;
  GameActionWithParams description{9, GAME_ACTION_TYPE::Animation, 0, 0, 0};
  std::vector<std::string> hooks;
};

TEST_F(RunningActionTest, LifecycleByFrames) {
  struct Case {
    const char* name;
    std::int32_t start, end;
    bool endless;
    std::int32_t from, to;
    std::vector<std::string> hooks;
  };
  // The columns are start, end, endless, the first and last frame stepped, and the hooks expected
  // in that range. The first row shows that OnProcess already runs on frame 9, before the start at
  // 10, and that nothing more runs on frame 11 once the action has finished.
  const std::vector<Case> cases = {
      {"start equals end: all in one step", 10, 10, false, 9, 11, {"9:process", "10:start", "10:process", "10:finish"}},
      {"processed through its end", 10, 12, false, 10, 13,
       {"10:start", "10:process", "11:process", "12:process", "12:finish"}},
      {"started late when first processed after its start", 10, 12, false, 11, 11, {"11:start", "11:process"}},
      {"removed at end + 61", 10, 12, false, 72, 74, {"73:remove"}},
      {"endless ignores its end", 10, 12, true, 12, 13, {"12:start", "12:process", "13:process"}},
  };
  for (const Case& c : cases) {
    player.controller.ActiveGameActions().clear();
    Recorder& action = Add(c.start, c.end, c.endless);
    // A range that begins well past the end needs an action that has already finished. For the
    // removal row 72 > 12 + 1 holds, so frames 10 to 13 run first; then 72 does nothing and 73 =
    // 12 + 61 removes it.
    if (c.from > c.end + 1 && !c.endless) {
      HooksIn(c.start, c.end + 1);
      EXPECT_TRUE(action.HasFinished()) << c.name;
    }
    EXPECT_EQ(HooksIn(c.from, c.to), c.hooks) << c.name;
  }
  player.controller.ActiveGameActions().clear();
  // 501 steps go far beyond the 61 frames after which an action with an end would be gone.
  Add(0, 0, true);
  HooksIn(0, 500);
  EXPECT_EQ(player.controller.ActiveGameActions().size(), 1U) << "endless actions stay";
}

TEST_F(RunningActionTest, ReplaysRepeatOnlyRewindableActions) {
  Add(10, 12, false, true);
  HooksIn(10, 12);
  // The action finished at frame 12, yet the replay starts it again at 10. The range stops at 11,
  // so no finish is expected.
  EXPECT_EQ(HooksIn(10, 11, false), (std::vector<std::string>{"10:start", "10:process", "11:process"}));
  player.controller.ActiveGameActions().clear();
  Add(10, 12, false, false);
  // The same first run as above, now without the rewind flag: replaying the whole span, start and
  // finish included, must run no hook.
  HooksIn(10, 12);
  EXPECT_TRUE(HooksIn(10, 12, false).empty());
}

TEST_F(RunningActionTest, EarlyFinishOfAMovementLetsTheProcessingFinishIt) {
  // Running actions point at their description, which the compiled blueprint keeps.
  const GameActionWithParams hold{9, GAME_ACTION_TYPE::Movement, 0, 0, 30, {}, {{0, 0.0F}}};
  // The action covers frames 90 to 120 and refers to hold, which therefore has to live as long as
  // the action does.
  auto move = std::make_unique<MovementGameAction>(0, 90, 120, true, false, hold, player.controller);
  MovementGameAction& action = *move;
  player.controller.ActiveGameActions().push_back(std::move(move));
  HooksIn(90, 99);
  player.controller.SetCmdFrame(100);
  // Moves the end to the frame before the current one, 100 - 1 = 99, but leaves the finishing to
  // the next step. That step sees frame 100 past the end and finishes the action.
  action.FinishPrematurely();
  EXPECT_EQ(action.EndFrame(), 99);
  EXPECT_FALSE(action.HasFinished());
  Step(100);
  EXPECT_TRUE(action.HasFinished());
  // Removal counts from the shortened end: 99 + 61 = 160. So the action is still listed after
  // frame 159 and gone after 160, not at 120 + 61 = 181.
  HooksIn(101, 159);
  EXPECT_EQ(player.controller.ActiveGameActions().size(), 1U);
  Step(160);
  EXPECT_TRUE(player.controller.ActiveGameActions().empty());
}

TEST_F(RunningActionTest, EarlyFinishOfAnAnimationFinishesAtOnceAndStaysUntilCmdFramePlus121) {
  auto blueprint = MakeBlueprint(1, {{1, GAME_ACTION_TYPE::Animation, 0, 0, 40, {{0, 1}}}});
  // Offsets 0 and 40 with activation at frame 90 give an action that runs from 90 to 130. Once
  // started, it blocks new actions, which the assertion after the step confirms.
  player.controller.ActivateNewActions(90, false, INPUT_ACTION::Attack, *blueprint, 90, 0);
  Step(90);
  ASSERT_TRUE(player.controller.AddingNewActionsBlocked());
  player.controller.SetCmdFrame(100);
  // No step runs between this call and the next check, so the block must be lifted inside the call
  // itself, unlike the movement, which waits for processing.
  player.controller.ActiveGameActions().front()->FinishPrematurely();
  EXPECT_FALSE(player.controller.AddingNewActionsBlocked()) << "new blueprints allowed again at once";
  // The action stays 121 frames after the command frame of the early finish: 100 + 121 = 221, so
  // 220 still finds it.
  HooksIn(100, 220);
  EXPECT_EQ(player.controller.ActiveGameActions().size(), 1U);
  Step(221);
  EXPECT_TRUE(player.controller.ActiveGameActions().empty());
}

// A Legendary weapon at upgrade level 3 lowers the cost 30 to 26; a replay passing the start
// charges the same again (the stamina has been reset to the server's value by then).
TEST_F(RunningActionTest, ResourceChargesTheSameOnFirstExecutionAndReplay) {
  class Leveled : public PlayerController {
   public:
    // Fixes the level for whatever item is asked about, so the discount depends only on the
    // weapon's rarity and this 3.
    std::int32_t GetItemUpgradeLevel(ITEM_TYPE, std::int32_t) override { return 3; }
  };
  vellgard_test::PlayerRig<Leveled> leveled;
  ItemRegistry::Unload();
  auto legendary = std::make_shared<ItemSettings>();
  legendary->category = ITEM_TYPE::MAIN_WEAPON;
  legendary->id = 40;
  legendary->weaponType = WEAPON_TYPE::Sword;
  legendary->rarity = static_cast<std::int32_t>(ITEM_RARITY::Legendary);
  auto weapons = std::make_shared<ItemListSettings>();
  weapons->Items = {legendary};
  auto all = std::make_shared<AllItemSettings>();
  all->Items = {weapons};
  auto& registry = engine::GameObject::Create("items").AddComponent<ItemRegistry>();
  // Set before the world step below, so the registry has its list when it gets its first frame.
  registry.allItemList = all;
  world.Step(1.0 / 30);

  auto blueprint = MakeBlueprint(1, {{1, GAME_ACTION_TYPE::Resource, 0, 0, 5, {{0, 30}}}});
  // The last argument names the weapon by its id, 40, which ties the charge to the Legendary item
  // registered above. The other tests pass 0.
  leveled.controller.ActivateNewActions(10, false, INPUT_ACTION::Attack, *blueprint, 10, 40);
  {
    PlayerController& c = leveled.controller;
    c.SetCmdFrame(10);
    c.ProcessActiveActions(10, true);
    c.ProcessActiveActions(11, true);
    // Puts the stamina back between the first run and the replay. The final value then shows the
    // replay's charge alone, 100 - 26 = 74, while the charge list shows both.
    leveled.stats.stamina.value = 100;
    c.ProcessActiveActions(10, false);
    c.ProcessActiveActions(11, false);
  }
  EXPECT_EQ(leveled.stats.stamina.charges, (std::vector<std::int32_t>{26, 26}));
  EXPECT_EQ(leveled.stats.stamina.value, 74);

  ResourceGameAction::SetUnlimited(true);
  // Passes the start frame once more. The list still holding two charges shows that the switch is
  // consulted when the action starts.
  leveled.controller.ProcessActiveActions(10, false);
  EXPECT_EQ(leveled.stats.stamina.charges.size(), 2U) << "unlimited stamina charges nothing";
  EXPECT_TRUE(log.Has("SetUnlimited stamina: True"));
}

TEST_F(RunningActionTest, StatusEffectActionsByKind) {
  struct Case {
    const char* name;
    std::int32_t subtype, start, end;
    std::vector<std::string> calls;
    bool endless;
  };
  // The columns are subtype, start, end, expected effect calls and endless. \"+9\" and \"-9\"
  // stand for effect 9 being added and removed. The endless row gets no removal although it has an
  // end of 10, and a span of 5 to 5 is never added but still removed.
  const std::vector<Case> cases = {
      {"endless", 0, 0, 10, {"+9"}, true},
      {"with start and end", 1, 0, 10, {"+9", "-9"}, false},
      {"invalid span", 1, 5, 5, {"-9"}, false},
  };
  for (const Case& c : cases) {
    player.controller.ActiveGameActions().clear();
    player.effects.calls.clear();
    auto blueprint = MakeBlueprint(8, {{8, GAME_ACTION_TYPE::StatusEffect, c.subtype, c.start, c.end, {{0, 9}}}});
    player.controller.ActivateNewActions(100, false, INPUT_ACTION::Unset, *blueprint, 100, 0);
    ASSERT_EQ(player.controller.ActiveGameActions().size(), 1U) << c.name;
    EXPECT_EQ(player.controller.ActiveGameActions().front()->IsEndless(), c.endless) << c.name;
    // Activation at 100 puts the ends at 110 at the latest, so stepping to 120 would also reveal a
    // late or repeated call.
    HooksIn(100, 120);
    EXPECT_EQ(player.effects.calls, c.calls) << c.name;
  }
  // The log is not cleared between rows, so a count of 1 means that just one of the three kinds
  // wrote the line.
  EXPECT_EQ(log.Count("Invalid start/end frame!"), 1);
  EXPECT_EQ(log.Count("Enabling endless status effect"), 1);
}

// Start frame 10, speed 0.2, heading (1, 0): hidden until frame 15, where it stands 1.0 ahead.
TEST_F(RunningActionTest, ProjectileIsRevealedAfterFiveFramesOnItsStraightFlight) {
  // Set before the projectile starts, since the flight is measured from here: five frames at 0.2
  // take x from 2 to 3 and leave y at 3.
  player.references.SimulationCollider()->SetPosition({2, 3, 0});
  auto blueprint = MakeBlueprint(
      12, {{12, GAME_ACTION_TYPE::VisualEffect, 0, 0, 30, {{0, 0}}, {{0, 0.5F}, {1, 0.2F}, {2, 0.0F}}}});
  player.controller.ActivateNewActions(10, false, INPUT_ACTION::Attack, *blueprint, 10, 0);
  ASSERT_EQ(player.controller.ActiveGameActions().size(), 1U);
  Step(10);
  ASSERT_EQ(player.temporaryObjects.registered.size(), 1U);
  const ActionTemporaryObject& object = *player.temporaryObjects.registered.front();
  auto* sprite = object.RenderT->gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(object.RenderT->gameObject().name(), "VisualEffect-Render");
  EXPECT_EQ(object.SimulationT->gameObject().name(), "VisualEffect-Simulation");
  // One registration, but its group key is recorded twice, with the blueprint id 12 as part of the
  // key.
  EXPECT_EQ(player.temporaryObjects.groupKeys, (std::vector<std::string>(2, "BP:12-VisualEffect")));
  HooksIn(11, 14);
  EXPECT_FALSE(sprite->enabled());
  Step(15);
  EXPECT_TRUE(sprite->enabled());
  EXPECT_NEAR(object.SimulationT->position().x, 3.0F, 1e-5);
  EXPECT_NEAR(object.SimulationT->position().y, 3.0F, 1e-5);
  // The end is 10 + 30 = 40, so this range includes the finish, which hides the sprite but does
  // not yet destroy its objects.
  HooksIn(16, 40);
  EXPECT_FALSE(sprite->enabled()) << "hidden again at its finish";
  // 40 + 61 = 101 is the removal frame, the same distance as for the other actions.
  HooksIn(41, 101);
  EXPECT_EQ(player.temporaryObjects.destroyed, 1) << "its objects go at removal";
}

}  // namespace
}  // namespace Vellgard
