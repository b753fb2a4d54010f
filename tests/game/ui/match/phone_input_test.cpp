/*
 * Tests the on-screen attack buttons and the joystick: the icons they show for the weapons in the
 * document, when the beginner hints come and go, and where a press ends up. A press goes to the
 * player's controller during a match, and to the preview of the controls help when the buttons are
 * shown over the menu. Presses come in as direct handler calls, as taps through the event system,
 * or as queued keys and mouse buttons, which take effect at the next step. The last test raises
 * the events with real controllers in place of the fake one and follows them into several panels.
 */
#include "game/ui/match/phone_input.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/player/player_controller_client.h"
#include "game/player/player_controller_proxy.h"
#include "game/player/stamina_stat.h"
#include "match_ui_fixture.h"

namespace Vellgard {
namespace {

class PhoneInputTest : public ::testing::Test, public test::MatchUiFixture {
 protected:
  // Can be bound here because the fixture base class is constructed first, so the panels are
  // already built.
  PhoneInput& controls = *panels.phoneInput;
  // The second button is shown and hidden through its parent object, so the parent's flag is the
  // one to read.
  bool RightShown() const { return controls.rightButton->transform().parent()->gameObject().activeSelf(); }
  bool Highlighted(const engine::Ref<engine::Animator>& a) const { return a->GetBool("highlight"); }
};

TEST_F(PhoneInputTest, ButtonsFollowTheEquippedWeapons) {
  struct Case {
    std::int32_t main, offHand;
    bool rightShown;
    const char* leftIcon;
    const char* rightIcon;
  } cases[] = {
      {3, 11, true, "weapon_type_sword", "weapon_type_sword"},  // two-handed beats a stored off-hand item
      {5, 0, true, "weapon_type_axe", "weapon_type_axe"},
      {40, 0, false, "weapon_type_sword", ""},
      {40, 11, true, "weapon_type_sword", "weapon_type_shield"},
      {7, 29, true, "weapon_type_knife", "weapon_type_ranged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.main);
    document->Inventory->MainWeapon = c.main;
    document->Inventory->OffHandWeapon = c.offHand;
    // Cleared so that an icon from the case before cannot be mistaken for this one: {5, 0} leaves
    // the axe in the image, and {40, 0} after it expects no icon.
    controls.rightButtonImage->sprite.clear();
    controls.RefreshButtons();
    EXPECT_EQ(controls.leftButtonImage->sprite, c.leftIcon);
    EXPECT_EQ(RightShown(), c.rightShown);
    EXPECT_EQ(controls.rightButtonImage->sprite, c.rightIcon);
  }
}

TEST_F(PhoneInputTest, BeginnersSeeHintsUntilTheyPressEachButton) {
  for (std::int32_t kills : {0, 2, 3, 40}) {
    SCOPED_TRACE(kills);
    document->Kills = kills;
    Spawn();
    // The hints are for players with fewer than 3 kills in the document; 2 and 3 test both sides
    // of that limit.
    const bool beginner = kills < 3;
    EXPECT_TRUE(controls.IsVisible());
    EXPECT_EQ(controls.LeftTapVisible(), beginner);
    EXPECT_EQ(controls.RightTapVisible(), beginner);
    EXPECT_EQ(controls.leftButtonTapText->activeSelf(), beginner);
    EXPECT_EQ(controls.joystickAnimator->enabled(), beginner);
    controls.OnClickLeftButton();
    EXPECT_FALSE(controls.LeftTapVisible());
    EXPECT_FALSE(controls.leftButtonTap->activeSelf());
    // The left press ends the left hint alone; the right one stays until its own button is
    // pressed.
    EXPECT_EQ(controls.RightTapVisible(), beginner);
    controls.OnMoved();
    EXPECT_FALSE(controls.joystickAnimator->enabled());
    // Ends the round so that the next Spawn starts afresh: with 2 kills both hints are expected
    // again, although the left one was pressed away in the round with 0.
    PlayerControllerClient::OnClientControlLost.Invoke();
    EXPECT_FALSE(controls.IsVisible());
  }
}

TEST_F(PhoneInputTest, PressesReachTheControllerAndAreNotClosableByBack) {
  Spawn();
  TapOn(controls.leftButton->gameObject());
  // Weapon 40 hides this button, so it is pressed through its handler, which forwards the press
  // without looking at the weapon.
  controls.OnClickRightButton();
  EXPECT_EQ(player->leftClicks, 1);
  EXPECT_EQ(player->rightClicks, 1);
  EXPECT_TRUE(BackKeyStack::Entries().empty());
}

TEST_F(PhoneInputTest, StaminaHighlightIsOneShotAndSurvivesAPressWhileArmed) {
  Spawn();
  auto& stamina = StaminaStat::OnStaminaRegeneratedOnClientController;
  controls.WaitForStaminaRegen();
  // Waiting twice must not count twice, or the 20 at the end would light the buttons a second
  // time.
  controls.WaitForStaminaRegen();
  controls.OnClickLeftButton();  // switches the highlight off but keeps the wait armed
  // A value of 0 lights nothing and does not use up the wait; the 12 that follows does.
  stamina.Invoke(0);
  EXPECT_FALSE(Highlighted(controls.leftButtonAnimator));
  stamina.Invoke(12);
  EXPECT_TRUE(Highlighted(controls.leftButtonAnimator));
  EXPECT_TRUE(Highlighted(controls.rightButtonAnimator));
  controls.OnClickRightButton();
  EXPECT_FALSE(Highlighted(controls.leftButtonAnimator));
  // The wait was used up by the 12, so a further regeneration changes nothing until
  // WaitForStaminaRegen is called again.
  stamina.Invoke(20);
  EXPECT_FALSE(Highlighted(controls.leftButtonAnimator));
}

TEST_F(PhoneInputTest, OverTheMenuTheButtonsPlayThePreviewOnlyWhileTheHelpIsOpen) {
  // Shown without Spawn, so no player has control and a press can only go to the preview.
  controls.Show(true);
  EXPECT_FALSE(controls.joystick->gameObject().activeSelf());
  controls.OnClickLeftButton();
  EXPECT_TRUE(services->calls.empty());
  services->helpVisible = true;
  controls.OnClickLeftButton();
  controls.OnClickRightButton();
  EXPECT_EQ(services->calls, (std::vector<std::string>{"preview main attack", "preview second attack"}));
}

TEST_F(PhoneInputTest, KeyboardAndMouseDriveTheControlsThroughTheInputQueue) {
  using engine::Input;
  using engine::KeyCode;
  Spawn();
  Input::QueueKey(KeyCode::W, true);
  Input::QueueKey(KeyCode::LeftArrow, true);
  Step();
  // The direction is not normalised: W and the left arrow together give (-1, 1), a length of about
  // 1.41.
  EXPECT_EQ(LocalPlayerScreens::Get().CurrentDirection().x, -1.0f);
  EXPECT_EQ(LocalPlayerScreens::Get().CurrentDirection().y, 1.0f);
  Input::QueueKey(KeyCode::W, false);
  Input::QueueKey(KeyCode::LeftArrow, false);
  Input::QueueKey(KeyCode::J, true);
  Step();
  EXPECT_EQ(LocalPlayerScreens::Get().CurrentDirection().x, 0.0f);
  EXPECT_EQ(player->leftClicks, 1);
  // No second attack with a one-handed sword: K and the right mouse button press nothing.
  Input::QueueKey(KeyCode::J, false);
  Input::QueueKey(KeyCode::K, true);
  Input::QueueMouseButton(1, true);
  Step();
  EXPECT_EQ(player->rightClicks, 0);
  // Item 11 is a shield, which brings the second attack; the button follows the document once
  // RefreshButtons is called.
  document->Inventory->OffHandWeapon = 11;
  controls.RefreshButtons();
  // Both are released and a frame is stepped, so the K below is a new press and not the one made
  // while the button was hidden.
  Input::QueueKey(KeyCode::K, false);
  Input::QueueMouseButton(1, false);
  Step();
  Input::QueueKey(KeyCode::K, true);
  Step();
  EXPECT_EQ(player->rightClicks, 1);
  // A left click on the world attacks.
  Input::QueueMouseMove({270, 600});
  Input::QueueMouseButton(0, true);
  Step();
  // One click came from J, the second from the mouse.
  EXPECT_EQ(player->leftClicks, 2);
}

}  // namespace
}  // namespace Vellgard

namespace Vellgard {
namespace {

// The match's own controller events reach the panels, which hold the controllers themselves.
TEST_F(PhoneInputTest, TheMatchsControllerEventsReachThePanels) {
  auto& controller = engine::GameObject::Create("player").AddComponent<PlayerControllerClient>();
  auto& remote = engine::GameObject::Create("remote").AddComponent<PlayerControllerProxy>();
  PlayerControllerClient::OnClientAttached.Invoke(controller);
  PlayerControllerClient::OnClientControlGained.Invoke(controller);
  PlayerControllerProxy::OnProxyAttached.Invoke(remote);
  EXPECT_TRUE(controls.IsVisible());
  EXPECT_TRUE(panels.gameLog->IsVisible());
  ASSERT_EQ(panels.leaderBoard->Players().size(), 2u);
  // Compares addresses: the board and the controls hold the same controller object, and the local
  // player comes first because it attached first.
  EXPECT_EQ(panels.leaderBoard->Players()[0].Get(), controls.Controller().Get());
  EXPECT_EQ(panels.leaderBoard->Players()[1].Get(), &remote);
  PlayerControllerProxy::OnProxyDetached.Invoke(remote);
  PlayerControllerClient::OnClientDetached.Invoke();
  EXPECT_TRUE(panels.leaderBoard->Players().empty());
  controls.WaitForStaminaRegen();
  // The controller is already detached at this point; the highlight needs only the wait and the
  // stamina event.
  StaminaStat::OnStaminaRegeneratedOnClientController.Invoke(5);
  EXPECT_TRUE(controls.leftButtonAnimator->GetBool("highlight"));
  PlayerControllerClient::OnClientControlLost.Invoke();
  EXPECT_FALSE(controls.IsVisible());
}

}  // namespace
}  // namespace Vellgard
