#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game_settings/action_settings.h"
#include "game/game_settings/blueprint_importer.h"
#include "game/player/game_actions/active_game_action.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/player_controller.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeBlueprint;
using vellgard_test::MakeCommand;

std::vector<std::int32_t> Echoed(IControllerCommandInput& input) {
  return {input.Instruction0(), input.Instruction1(), input.Instruction2(), input.Instruction3(),
          input.Instruction4(), input.Instruction5(), input.Instruction6(), input.Instruction7()};
}

std::shared_ptr<BlueprintSettings> Blueprint(std::int32_t id, std::int32_t animationEnd) {
  auto b = std::make_shared<BlueprintSettings>();
  b->id = id;
  b->name = "bp" + std::to_string(id);
  b->staminaCost = 0;
  if (animationEnd > 0) {
    auto animation = std::make_shared<AnimationSettings>();
    animation->animationID = ANIMATION_ID::BasicAttack;
    animation->endFrame = animationEnd;
    b->animation = animation;
  }
  return b;
}

// Blueprints 1 (an attack, 20 frames) and 2 (dying) compiled for the test.
class InstructionTest : public ::testing::Test {
 protected:
  InstructionTest() {
    GameActionListRegistry::Unload();
    auto list = std::make_shared<BlueprintListSettings>();
    list->Items = {Blueprint(1, 20), Blueprint(2, 40), Blueprint(6, 0)};
    engine::GameObject::Create("importer").AddComponent<BlueprintImporter>().list = list;
    GameActionListRegistry::Init();
  }
  ~InstructionTest() override { GameActionListRegistry::Unload(); }

  void Arrive(std::int32_t id, std::int32_t bp = 1, std::int32_t clientFrame = 0, std::int32_t startAt = 0) {
    player.controller.AddInstructionToBeSaved(id, clientFrame, bp, 0, startAt);
  }
  std::vector<std::int32_t> Waiting() const {
    std::vector<std::int32_t> ids;
    for (const auto& i : player.controller.InstructionsToBeExecutedThisFrame()) ids.push_back(i.InstructionID);
    return ids;
  }
  std::vector<std::int32_t> Command() {
    auto command = MakeCommand(frame++, true);
    player.controller.SaveServerInstructionsToInput(command->Input());
    return Echoed(command->Input());
  }
  void Execute() {
    auto command = MakeCommand(frame++, true);
    player.controller.ExecuteCommand(*command, false);
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::PlayerRig<> player;
  std::int32_t frame = 100;
};

TEST_F(InstructionTest, EchoAndDedupe) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> arrivals;
    std::vector<std::int32_t> waiting;
    std::vector<std::vector<std::int32_t>> commands;
  };
  const std::vector<Case> cases = {
      {"same id twice runs once", {5, 5}, {5}, {{5, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}},
      {"nine in one frame: the ninth is echoed by the next command",
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    vellgard_test::PlayerRig<> fresh;
    for (std::int32_t id : c.arrivals) fresh.controller.AddInstructionToBeSaved(id, 0, 1, 0, 0);
    std::vector<std::int32_t> waiting;
    for (const auto& i : fresh.controller.InstructionsToBeExecutedThisFrame()) waiting.push_back(i.InstructionID);
    EXPECT_EQ(waiting, c.waiting) << c.name;
    for (const auto& expected : c.commands) {
      auto command = MakeCommand(1, true);
      fresh.controller.SaveServerInstructionsToInput(command->Input());
      EXPECT_EQ(Echoed(command->Input()), expected) << c.name;
    }
  }
}

TEST_F(InstructionTest, EchoedIdsAreIgnoredUntilTheServerStartsOver) {
  Arrive(7);
  EXPECT_EQ(Command()[0], 7);
  Execute();
  Arrive(7);
  EXPECT_TRUE(Waiting().empty()) << "a repeated delivery of an echoed id";
  Arrive(3);
  EXPECT_TRUE(log.Has("ReceivedInstructions: Clearing sent instruction buffer"));
  EXPECT_EQ(Waiting(), std::vector<std::int32_t>{3});
  EXPECT_TRUE(player.controller.SentInstructions().empty());
}

TEST_F(InstructionTest, NineInstructionsAllRunAtTheNextFirstExecution) {
  for (std::int32_t id = 1; id <= 9; ++id) Arrive(id, 1, 50 + id);
  Execute();
  EXPECT_TRUE(Waiting().empty());
  EXPECT_EQ(player.controller.ActiveGameActions().size(), 18U) << "an animation and its movement each";
}

TEST_F(InstructionTest, RemotePlayerDropsARepeatedIdInALaterFrame) {
  PlayerController& c = player.controller;
  c.AddScheduledProxyInstruction(4, 0, 1, false);
  c.AddScheduledProxyInstruction(4, 0, 1, false);
  EXPECT_EQ(Waiting(), std::vector<std::int32_t>{4});
  c.RunWaitingInstructions();
  c.ClearScheduledInstructions();
  c.AddScheduledProxyInstruction(4, 0, 1, false);
  EXPECT_TRUE(Waiting().empty());
  c.AddScheduledProxyInstruction(5, 0, 1, true);
  ASSERT_EQ(Waiting(), std::vector<std::int32_t>{5});
  EXPECT_EQ(c.InstructionsToBeExecutedThisFrame().front().StartAt, PlayerController::DEACTIVATE_BLUEPRINT_START_AT);
}

// Deactivation with a client frame stops that instance; with 0 every instance.
TEST_F(InstructionTest, DeactivationStopsOneInstanceOrAll) {
  struct Case {
    std::int32_t clientFrame;
    std::vector<bool> finished;
  };
  std::int32_t nextId = 1;
  for (const Case& c : std::vector<Case>{{61, {true, false}}, {0, {true, true}}}) {
    player.controller.ActiveGameActions().clear();
    Arrive(nextId++, 1, 61);
    Arrive(nextId++, 1, 62);
    Execute();
    Arrive(nextId++, 1, c.clientFrame, PlayerController::DEACTIVATE_BLUEPRINT_START_AT);
    Execute();
    std::vector<bool> finished;
    for (const auto& action : player.controller.ActiveGameActions()) {
      if (action->GameAction().BlueprintID() == 1) finished.push_back(action->HasFinished());
    }
    EXPECT_EQ(finished, c.finished) << c.clientFrame;
  }
}

TEST_F(InstructionTest, DyingInterruptsEverythingButEndlessEffects) {
  auto endless = MakeBlueprint(8, {{8, GAME_ACTION_TYPE::StatusEffect, 0, 0, 10, {{0, 3}}}});
  player.controller.ActivateNewActions(frame, false, INPUT_ACTION::Unset, *endless, frame, 0);
  Arrive(1, 1, 90);
  Execute();
  Arrive(2, PlayerController::DYING_BLUEPRINT, 91);
  Execute();
  auto& actions = player.controller.ActiveGameActions();
  ASSERT_EQ(actions.size(), 5U);
  EXPECT_FALSE(actions[0]->HasFinished()) << "the endless effect keeps running";
  EXPECT_TRUE(actions[1]->HasFinished() && actions[1]->FinishedPrematurely());
  EXPECT_TRUE(player.controller.AddingNewActionsBlocked()) << "the dying animation holds new blueprints";

  Arrive(3, 6, 92);
  Arrive(4, 77, 92);
  Execute();
  EXPECT_TRUE(log.Has("Invalid blueprint in instruction"));
}

}  // namespace
}  // namespace Vellgard
