/*
 * Sends server instructions to a remote and a local player and checks what is queued, run and
 * echoed. The test writes one array element and raises its change; PlayerActiveInstructions passes
 * it to the controller's queue. ProxyStep then runs the remote queue, while
 * SaveServerInstructionsToInput copies the local one into a command. The blueprint registry must
 * be filled before an instruction can start anything. Two further tests cover the remote player's
 * visibility checks and its team ring.
 */
#include "game/player/player_controller_proxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/light_collider_2d.h"
#include "game/game_settings/action_settings.h"
#include "game/game_settings/blueprint_importer.h"
#include "game/player/game_actions/active_game_action.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/player_active_instructions.h"
#include "game/player/player_controller_client.h"
#include "game/services/i_player_ui.h"
#include "game/services/i_watched_area.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"
#include "support/player_state_changes.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeCommand;

// endFrame sets how long the attack lasts: 20 frames started at frame 100 end at 120. The stamina
// cost of 0 keeps stamina out of these tests.
std::shared_ptr<BlueprintSettings> Attack(std::int32_t id, std::int32_t frames) {
  auto b = std::make_shared<BlueprintSettings>();
  b->id = id;
  b->name = "bp" + std::to_string(id);
  b->staminaCost = 0;
  auto animation = std::make_shared<AnimationSettings>();
  animation->animationID = ANIMATION_ID::BasicAttack;
  animation->endFrame = frames;
  b->animation = animation;
  return b;
}

class Rectangle final : public IWatchedArea {
 public:
  engine::Vector3 LeftDownCornerPos() const override { return {-10, -10, 0}; }
  engine::Vector3 RightUpCornerPos() const override { return {10, 10, 0}; }
};

// It is both a component and an IPlayerUI, so it can sit on the player's root and be referenced
// from there. glows keeps the colours in call order, true meaning friendly.
class RecordedRing final : public engine::Behaviour, public IPlayerUI {
 public:
  std::vector<bool> glows;
  void SetAsMyPlayer() override {}
  void SetName(const std::string&) override {}
  void SetHitboxGlow(bool friendly) override { glows.push_back(friendly); }
};

// Blueprint 1 (an attack of 20 frames) compiled; a remote player and a local one, each with
// the instruction arrays of a state the test writes.
class InstructionArrayTest : public ::testing::Test {
 protected:
  // The registry is static, so whatever an earlier test left is unloaded first. The importer needs
  // its list before Init, which compiles the blueprints.
  InstructionArrayTest() {
    GameActionListRegistry::Unload();
    auto list = std::make_shared<BlueprintListSettings>();
    list->Items = {Attack(1, 20)};
    engine::GameObject::Create("importer").AddComponent<BlueprintImporter>().list = list;
    GameActionListRegistry::Init();
    remote.controller.SetEnabled(true, ControllerType::Proxy);
    // Each arrays component gets its controller before Attach, so a change raised later has a
    // receiver. The flag tells whether the player is the local one.
    remoteArrays.proxyController = &remote.controller;
    remoteArrays.Attach(remoteState.state, false);
    localArrays.clientController = &local.controller;
    localArrays.Attach(localState.state, true);
  }
  // Team and position are static as well: the (100, 100) of the visibility test or a set team
  // would otherwise carry over to later tests.
  ~InstructionArrayTest() override {
    GameActionListRegistry::Unload();
    WatchedArea::Reset();
    PlayerControllerClient::ClientTeam = TEAM::None;
    PlayerControllerClient::lastPos = {};
  }

  // The fields are all written before the change is raised, so the handler sees a complete
  // instruction. An element keeps its old values, which is why deactivate is written even when
  // false.
  void SendProxy(int element, std::int32_t id, std::int32_t bp, std::int32_t clientFrame,
                 bool deactivate = false) {
    ProxyInstruction& i = remoteState.state.ActiveInstructionsProxy()[element];
    i.SetInstructionID(id);
    i.SetBlueprintID(bp);
    i.SetClientStartedBPFrame(clientFrame);
    i.SetDeactivate(deactivate);
    remoteState.RaiseElement("ActiveInstructionsProxy", element);
  }
  // startAt doubles as a marker: 0 is a normal start, -2 a deactivation, and -1 makes the
  // instruction invalid.
  void SendClient(int element, std::int32_t id, std::int32_t bp, std::int32_t startFrame,
                  std::int32_t startAt) {
    Instruction& i = localState.state.ActiveInstructionsClient()[element];
    i.SetInstructionID(id);
    i.SetBlueprintID(bp);
    i.SetStartFrame(startFrame);
    i.SetStartAt(startAt);
    i.SetClientStartedBPFrame(startFrame);
    localState.RaiseElement("ActiveInstructionsClient", element);
  }
  std::vector<std::int32_t> LocalWaiting() const {
    std::vector<std::int32_t> ids;
    for (const auto& i : local.controller.InstructionsToBeExecutedThisFrame()) ids.push_back(i.InstructionID);
    return ids;
  }
  // A finished action can still be in the list, so the list's size would count too many.
  std::size_t Running() {
    std::size_t running = 0;
    for (const auto& action : remote.controller.ActiveGameActions()) running += action->HasFinished() ? 0 : 1;
    return running;
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  vellgard_test::StateChanges remoteState;
  vellgard_test::StateChanges localState;
  vellgard_test::PlayerRig<PlayerControllerProxy> remote;
  vellgard_test::PlayerRig<PlayerControllerClient> local;
  // These initialisers use the rigs' roots, so they must stay declared after remote and local.
  PlayerActiveInstructions& remoteArrays = remote.root.AddComponent<PlayerActiveInstructions>();
  PlayerActiveInstructions& localArrays = local.root.AddComponent<PlayerActiveInstructions>();
};

TEST_F(InstructionArrayTest, RemotePlayerReplaysAnAttackFromServerInstructions) {
  SendProxy(0, 7, 1, 100);
  // Clears what setup may have recorded, so that the exact list below holds calls from the first
  // ProxyStep alone.
  remote.animation.clear();
  for (std::int32_t frame = 100; frame <= 125; ++frame) {
    remote.controller.ProxyStep(frame);
    if (frame == 100) {
      EXPECT_EQ(remote.animation, (std::vector<std::string>{"Start 1", "Update", "StopAttack"}));
      EXPECT_EQ(Running(), 1U) << "the animation; a remote player's movement is replicated";
    }
    // Id 7 has run already, so the repeat is ignored; taken as new, it would add a second "Start
    // 1".
    if (frame == 110) SendProxy(0, 7, 1, 100);  // the same element again, frames later
  }
  EXPECT_EQ(Running(), 0U);
  EXPECT_EQ(std::count(remote.animation.begin(), remote.animation.end(), "Start 1"), 1) << "ran once";
  // Frames 100 to 125 are 26 steps, so the updates go on after the attack has ended at 120.
  EXPECT_EQ(std::count(remote.animation.begin(), remote.animation.end(), "Update"), 26)
      << "the animator advances every fixed frame";
  EXPECT_EQ(remote.controller.CmdFrame(), 125);
}

TEST_F(InstructionArrayTest, RemoteDeactivationStopsOneInstanceOrAll) {
  struct Case {
    const char* name;
    std::int32_t deactivateFrame;
    std::size_t runningAfter;
  };
  // Ids keep rising across both rows, because a repeated id would be ignored as already run.
  std::int32_t id = 1;
  std::int32_t frame = 200;
  for (const Case& c : {Case{"that instance", 200, 1U}, Case{"every instance", 0, 0U}}) {
    remote.controller.ActiveGameActions().clear();
    SendProxy(0, id++, 1, frame);
    // This start lies one frame ahead, yet ProxyStep(frame) already runs both instances.
    SendProxy(1, id++, 1, frame + 1);
    remote.controller.ProxyStep(frame);
    ASSERT_EQ(Running(), 2U) << c.name;
    // The client frame picks the target: 200 stops the instance started at 200 and leaves the one
    // from 201, while 0 stops both.
    SendProxy(2, id++, 1, c.deactivateFrame == 0 ? 0 : frame, true);
    remote.controller.ProxyStep(frame + 1);
    EXPECT_EQ(Running(), c.runningAfter) << c.name;
    frame += 100;
  }
}

TEST_F(InstructionArrayTest, ArrayElementsThatQueueNothing) {
  struct Case {
    const char* name;
    std::int32_t id, bp, startFrame, startAt;
    bool queued;
  };
  // The rows with a non-zero id each use a new one, so none is refused merely because its id was
  // seen before.
  const std::vector<Case> cases = {
      {"valid", 1, 1, 10, 0, true},         {"id 0", 0, 1, 10, 0, false},
      {"blueprint 0", 2, 0, 10, 0, false},  {"start frame -1", 3, 1, -1, 0, false},
      {"start at -1", 4, 1, 10, -1, false}, {"deactivation", 5, 1, 10, -2, true},
  };
  for (const Case& c : cases) {
    local.controller.ClearInstructions();
    local.controller.ClearScheduledInstructions();
    SendClient(0, c.id, c.bp, c.startFrame, c.startAt);
    EXPECT_EQ(LocalWaiting().size(), c.queued ? 1U : 0U) << c.name;
  }
  remote.controller.ClearInstructions();
  SendProxy(0, 0, 1, 5);
  EXPECT_TRUE(remote.controller.InstructionsToBeExecutedThisFrame().empty()) << "a remote id of 0";
}

TEST_F(InstructionArrayTest, NineArrivalsBeforeOneCommandAreEchoedEightThenOne) {
  for (int element = 0; element < 8; ++element) SendClient(element, element + 1, 1, 50, 0);
  // The ninth arrival overwrites element 0 before any command was built. Id 1 is still echoed, so
  // the queue holds its own copy and does not read the array later.
  SendClient(0, 9, 1, 51, 0);
  EXPECT_EQ(LocalWaiting(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  auto first = MakeCommand(60, true);
  local.controller.SaveServerInstructionsToInput(first->Input());
  EXPECT_EQ(first->Input().Instruction0(), 1);
  EXPECT_EQ(first->Input().Instruction7(), 8);
  // A command has eight slots, Instruction0 to Instruction7, so id 9 waits for the next one. A
  // slot left at 0 is empty.
  auto second = MakeCommand(61, true);
  local.controller.SaveServerInstructionsToInput(second->Input());
  EXPECT_EQ(second->Input().Instruction0(), 9);
  EXPECT_EQ(second->Input().Instruction1(), 0);
}

TEST_F(InstructionArrayTest, VisibilityAndLightColliderEvery15Frames) {
  WatchedArea::Set(std::make_shared<Rectangle>());
  auto& light =
      engine::GameObject::Create("Light", &remote.root.transform()).AddComponent<engine::LightCollider2D>();
  remote.references.lightCollider = &light;
  PlayerControllerClient::lastPos = {100, 100, 0};
  struct Step {
    std::int32_t frame;
    engine::Vector3 position;
    bool visible, light;
  };
  // The light is on when the player is visible or less than 15 from lastPos, here (100, 100). From
  // (50, 50) the distance is about 71, from (90, 100) it is 10, and from (100, 85) exactly 15.
  const std::vector<Step> steps = {
      {0, {10, -10, 0}, true, true},     // the rectangle's ends count
      {1, {50, 50, 0}, true, true},      // no check before frame 15
      {15, {50, 50, 0}, false, false},   // outside and far from the local player
      {30, {90, 100, 0}, false, true},   // outside but near the local player
      {45, {100, 85, 0}, false, false},  // exactly 15 away is not near
  };
  for (const Step& s : steps) {
    remote.root.transform().SetPosition(s.position);
    remote.controller.ProxyStep(s.frame);
    EXPECT_EQ(remote.controller.IsVisibleByClient(), s.visible) << s.frame;
    EXPECT_EQ(light.enabled(), s.light) << s.frame;
  }
}

TEST_F(InstructionArrayTest, TeamRingWaitsForTheLocalTeam) {
  auto& ring = remote.root.AddComponent<RecordedRing>();
  remote.references.playerUI = &ring;
  remote.controller.SetTeam(TEAM::Team2);
  remote.controller.ShowTeamVisual();
  EXPECT_TRUE(ring.glows.empty());
  PlayerControllerClient::ClientTeam = TEAM::Team2;
  PlayerControllerClient::OnClientTeamSet.Invoke(TEAM::Team2);
  // ClientTeam is still Team2 here, so the false shows that the ring compares its team with the
  // event's argument.
  PlayerControllerClient::OnClientTeamSet.Invoke(TEAM::Team1);
  EXPECT_EQ(ring.glows, (std::vector<bool>{true, false}));
  remote.controller.ShowTeamVisual();
  EXPECT_EQ(ring.glows.back(), true) << "a known team colours at once";
  // The event is static and outlives the player, so Detached has to remove the handler.
  remote.controller.Detached();
  ring.glows.clear();
  PlayerControllerClient::OnClientTeamSet.Invoke(TEAM::Team1);
  EXPECT_TRUE(ring.glows.empty()) << "detached players stop listening";
}

}  // namespace
}  // namespace Vellgard
