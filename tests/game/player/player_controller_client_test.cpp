/*
 * Checks what the local player's controller puts into its commands and what it makes of the
 * server's answers. Built() reads pending input into a fresh command; Correct() executes a command
 * whose result carries a server pose. The fakes count calls to the screens and the overlay.
 * Services, settings pointer and LastPosSet are static, so the fixture sets them before every
 * test.
 */
#include "game/player/player_controller_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "game/client/analytics_manager.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_local_player_screens.h"
#include "platform/stored_settings.h"
#include "schema/replication_state.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"
#include "support/replicated_entity.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeCommand;

// The test writes direction, and the controller reads it as the joystick through CurrentDirection.
struct Screens final : ILocalPlayerScreens {
  engine::Vector2 direction;
  int moved = 0;
  int deaths = 0;
  engine::Vector2 CurrentDirection() const override { return direction; }
  void OnMoved() override { ++moved; }
  void WaitForStaminaRegen() override {}
  void ShowDeath(Stats&) override { ++deaths; }
  void ChangeOrthographicSize(float) override {}
  void ShowNetworkError() override {}
  void HideNetworkError() override {}
};

struct Overlay final : ILoadingOverlay {
  int hidden = 0;
  void Show(const std::string&, const std::string&, std::function<void()>) override {}
  void Hide() override { ++hidden; }
};

class LocalPlayerTest : public ::testing::Test {
 protected:
  // LastPosSet outlives a controller. Left true by an earlier test, it would make the first pose
  // here look like a later one, and the overlay would not be hidden.
  LocalPlayerTest() {
    LocalPlayerScreens::Set(screens);
    LoadingOverlay::Set(overlay);
    PlayerControllerClient::SetSettings(&settings);
    PlayerControllerClient::LastPosSet = false;
  }
  // This body runs before the members are destroyed, so the static settings pointer is cleared
  // while settings still exists.
  ~LocalPlayerTest() override {
    LocalPlayerScreens::Reset();
    LoadingOverlay::Reset();
    PlayerControllerClient::SetSettings(nullptr);
  }

  // Reading uses up the pending presses, so each call counts as one command sent, even if the
  // caller drops it.
  std::unique_ptr<ControllerCommand> Built() {
    auto command = ControllerCommand::Create();
    player.controller.ReadControllerInputs(command->Input());
    return command;
  }
  void Correct(engine::Vector3 position, float rotation, std::int32_t stamina) {
    Correct(player.controller, position, rotation, stamina);
  }
  // The final true marks the execution as a correction. A position of (0, 0, 0) is taken as no
  // pose. Being static, this overload also serves rigs other than the fixture's.
  static void Correct(PlayerControllerClient& controller, engine::Vector3 position, float rotation,
                      std::int32_t stamina) {
    auto command = MakeCommand(1, false);
    command->Result().SetMainPosition({position.x, position.y, position.z});
    command->Result().SetMainRotation(rotation);
    command->Result().SetStamina(stamina);
    controller.ExecuteCommand(*command, true);
  }

  // Members are destroyed in reverse order: the player goes before the engine, and the settings
  // before the directory that holds their file.
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  support::TempDir dir;
  platform::StoredSettings settings{dir / "settings.db"};
  std::shared_ptr<Screens> screens = std::make_shared<Screens>();
  std::shared_ptr<Overlay> overlay = std::make_shared<Overlay>();
  vellgard_test::PlayerRig<PlayerControllerClient> player;
};

TEST_F(LocalPlayerTest, APressTravelsInExactlyOneCommand) {
  player.controller.OnLeftButtonClicked();
  player.controller.OnLeftButtonClicked();
  EXPECT_TRUE(Built()->Input().LeftButton());
  auto next = Built();
  EXPECT_FALSE(next->Input().LeftButton());
  EXPECT_FALSE(next->Input().RightButton());
}

TEST_F(LocalPlayerTest, PausedCommandsRepeatTheLastDirectionStandingStill) {
  // (3, 4) has length 5, so the command carries (0.6, 0.8).
  screens->direction = {3, 4};
  world.Step(1.0 / 30);
  auto moving = Built();
  EXPECT_NEAR(moving->Input().MouseDirection().x, 0.6F, 1e-6);
  EXPECT_TRUE(moving->Input().IsMoving());

  // While paused, (-1, 0) must not get through: the command keeps (0.6, 0.8) with IsMoving false.
  // A press made now is dropped, not saved for later.
  player.controller.SetPaused(true);
  screens->direction = {-1, 0};
  world.Step(1.0 / 30);
  player.controller.OnRightButtonClicked();
  auto paused = Built();
  EXPECT_NEAR(paused->Input().MouseDirection().x, 0.6F, 1e-6);
  EXPECT_NEAR(paused->Input().MouseDirection().y, 0.8F, 1e-6);
  EXPECT_FALSE(paused->Input().IsMoving());
  EXPECT_FALSE(paused->Input().RightButton());
  player.controller.SetPaused(false);
  EXPECT_FALSE(Built()->Input().RightButton()) << "the paused press is gone";
}

TEST_F(LocalPlayerTest, FirstUseMarksAreStoredOnceAndAnnouncedOnce) {
  engine::GameObject::Create("analytics").AddComponent<AnalyticsManager>();
  screens->direction = {1, 0};
  world.Step(1.0 / 30);
  // Three rounds use both weapons and move, yet the log gains three lines, one per key and not
  // nine, because a stored key suppresses its event.
  for (int i = 0; i < 3; ++i) {
    player.controller.OnLeftButtonClicked();
    player.controller.OnRightButtonClicked();
    Built();
  }
  EXPECT_TRUE(settings.HasKey(PlayerControllerClient::HAS_USED_MAIN_WEAPON_PREFS_KEY));
  EXPECT_TRUE(settings.HasKey(PlayerControllerClient::HAS_USED_OFF_WEAPON_PREFS_KEY));
  EXPECT_TRUE(settings.HasKey(PlayerControllerClient::HAS_MOVED_PREFS_KEY));
  EXPECT_EQ(settings.GetInt(PlayerControllerClient::HAS_MOVED_PREFS_KEY), 1);
  // The unstarted analytics answer every event with one line.
  EXPECT_EQ(log.Count("not initialized"), 3);
  EXPECT_EQ(screens->moved, 1);

  // The second player shares the settings, so it announces nothing, but OnMoved is tracked per
  // controller and rises from 1 to 2.
  vellgard_test::PlayerRig<PlayerControllerClient> another;
  world.Step(1.0 / 30);
  another.controller.OnLeftButtonClicked();
  another.controller.ReadControllerInputs(ControllerCommand::Create()->Input());
  EXPECT_EQ(log.Count("not initialized"), 3) << "the device has seen them already";
  EXPECT_EQ(screens->moved, 2) << "the joystick hint stops for every new player object";
}

// The first server pose hides the loading overlay once; a result without a pose puts the
// last one back, rotation and stamina included.
TEST_F(LocalPlayerTest, CorrectionTakesTheServerPoseOrRestoresTheLastOne) {
  Correct({0, 0, 0}, 0, 0);
  EXPECT_EQ(overlay->hidden, 0);
  EXPECT_EQ(player.root.transform().position().x, 0);

  Correct({4, 5, 0}, 90, 40);
  Correct({6, 5, 0}, 45, 30);
  EXPECT_EQ(overlay->hidden, 1);
  EXPECT_TRUE(PlayerControllerClient::LastPosSet);

  // All three values are moved away from the last pose, (6, 5) at 45 degrees with stamina 30, to
  // make the restore visible. The zeros of the empty result are not applied.
  player.root.transform().SetPosition({9, 9, 0});
  player.SimulationRoot().SetLocalEulerAngles({0, 0, 10});
  player.stats.stamina.value = 99;
  Correct({0, 0, 0}, 0, 0);
  EXPECT_FLOAT_EQ(player.root.transform().position().x, 6);
  EXPECT_FLOAT_EQ(player.root.transform().position().y, 5);
  EXPECT_NEAR(player.SimulationRoot().localEulerAngles().z, 45, 1e-3);
  EXPECT_EQ(player.stats.stamina.value, 30);
}

// A player killed before its first correction loses the spawn overlay with the control, or
// it would stay over the death screen's buttons; once corrected, the overlay is left alone,
// and so it is when the entity goes with its session, whose end the overlay then tells of.
TEST_F(LocalPlayerTest, LosingControlBeforeTheFirstCorrectionHidesTheSpawnOverlay) {
  struct Case {
    const char* name;
    bool corrected;
    bool sessionEnded;
    int hides;
  };
  // The first row's hide comes from ControlLost, the second's from the correction before it; in
  // the third, Detached leaves the overlay alone.
  const Case cases[] = {
      {"killed before the first correction", false, false, 1},
      {"killed after it", true, false, 1},
      {"gone with its session before a correction", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The corrected row leaves LastPosSet true; without this reset the last row would start as
    // already corrected and its 0 hides would prove nothing.
    PlayerControllerClient::LastPosSet = false;
    overlay->hidden = 0;
    screens->deaths = 0;
    vellgard_test::PlayerRig<PlayerControllerClient> rig;
    vellgard_test::ReplicatedEntity<ReplicationState> entity(rig.root);
    rig.controller.SetEntity(&entity.Entity());
    if (c.corrected) {
      Correct(rig.controller, {4, 5, 0}, 90, 40);
      ASSERT_EQ(overlay->hidden, 1);
    }
    if (c.sessionEnded) {
      rig.controller.Detached();
    } else {
      rig.controller.ControlLost();
    }
    EXPECT_EQ(overlay->hidden, c.hides);
    EXPECT_EQ(screens->deaths, 1);
    Correct(rig.controller, {6, 5, 0}, 45, 30);
    EXPECT_EQ(overlay->hidden, c.hides) << "a late correction does not hide the overlay again";
    // entity is declared after rig and so destroyed first; the controller has to let go of it
    // before that.
    rig.controller.SetEntity(nullptr);
  }
}

}  // namespace
}  // namespace Vellgard
