/*
 * Exercises the character hub through MenuFixture: showing it, the avatar and weapon preview, the
 * rename popup and the tutorial hints. A test prepares a player document or a tutorial stage,
 * usually logs in, works the widgets, and then reads their state, the document and the requests
 * recorded by the fixture's root connection. Requests are answered by index through Answer, so a
 * test decides when and how the server replies. The tutorial tests that need a certain stage set
 * it before LogIn, after which the hints are checked.
 */
#include <gtest/gtest.h>

#include "game/network/kill_reward_registry.h"
#include "game/network/root_master_server/player_name_packet.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/ui/tutorial_arrow.h"
#include "menu_fixture.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using Tessel::Networking::ResponseStatus;
using test::MenuFixture;

// GoogleTest builds a new fixture object for each test, so every test starts with its own world.
class CharacterHubTest : public testing::Test {
 protected:
  MenuFixture world;
};

TEST_F(CharacterHubTest, ShowingRefreshesEveryWidgetInOrderAndFalseDoesNothing) {
  // The tutorial is done, the player is put on the account without LogIn, and both call lists are
  // emptied, so what is recorded below comes from Show.
  TutorialManager::SetStage(TUTORIAL_STAGE::Done);
  world.account->SetPlayer(MenuFixture::Player());
  world.hub->calls.clear();
  world.shared.log->calls.clear();
  world.Document().Name = "Astrid";
  world.Document().Kills = 42;
  world.menu.character->Show(false);
  EXPECT_TRUE(world.hub->calls.empty());
  EXPECT_TRUE(world.shared.log->calls.empty());
  EXPECT_EQ(world.menu.playerButton->nameText->text(), "");

  // The second pass shows that the refresh happens on a repeated Show(true) too, with the same
  // calls in the same order.
  for (int showing = 1; showing <= 2; ++showing) {
    world.hub->calls.clear();
    world.shared.log->calls.clear();
    world.menu.character->Show(true);
    EXPECT_EQ(world.hub->calls, (std::vector<std::string>{"funds", "daily button", "challenge badges"}));
    EXPECT_EQ(world.shared.log->calls, std::vector<std::string>{"shop badges"});
  }
  // The hub's kill-reward bar rests at the account's kills toward the next milestone.
  const auto next = KillRewardRegistry::GetNextKillReward(42);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(world.menu.character->killRewardUI->text->text(), "42/" + std::to_string(next->KillsRequired));
  EXPECT_EQ(world.menu.playerButton->nameText->text(), "Astrid");
  EXPECT_EQ(world.menu.playerButton->killText->text(), "42");
  // The equipment screen was set up from the document.
  EXPECT_TRUE(world.menu.equipment.inventory->IsItemEquipped(ITEM_TYPE::MAIN_WEAPON, 40));
  // The preview's body wears it, drawn as a player's.
  const auto weapon = world.menu.preview->renderManager->WeaponRenderer()->sprite();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->name(), world.Item(ITEM_TYPE::MAIN_WEAPON, 40)->ItemSettings->Sprite());
}

TEST_F(CharacterHubTest, APlayersNameIsShownLiterally) {
  auto player = MenuFixture::Player();
  // The name carries rich-text tags. If they were interpreted as markup, VisibleText would come
  // back without them.
  player->Name = "<color=red>Loki</color>";
  world.LogIn(player);
  EXPECT_EQ(world.menu.playerButton->nameText->VisibleText(), "<color=red>Loki</color>");
}

TEST_F(CharacterHubTest, AvatarHairSwitchesTheHeadAndNoHairKeepsIt) {
  world.LogIn();
  Avatar& avatar = *world.menu.playerButton->avatar;
  // The arguments are the hair, beard and helmet ids; 0 leaves the matching image disabled.
  avatar.Set(9, 0, 0);  // a female style
  EXPECT_EQ(avatar.headImage->sprite, "head_female");
  EXPECT_EQ(avatar.hairImage->sprite, world.Item(ITEM_TYPE::HAIR, 9)->ItemSettings->Sprite());
  EXPECT_FALSE(avatar.beardImage->enabled());
  EXPECT_FALSE(avatar.helmetImage->enabled());
  // Without hair there is no style to pick a head from, so the female head of the previous call
  // stays. Hair 1 below switches to the male one.
  avatar.Set(0, 2, 3);
  EXPECT_FALSE(avatar.hairImage->enabled());
  EXPECT_EQ(avatar.headImage->sprite, "head_female");
  EXPECT_EQ(avatar.helmetImage->sprite, world.Item(ITEM_TYPE::HELMET, 3)->ItemSettings->Sprite());
  avatar.Set(1, 2, 3);
  EXPECT_EQ(avatar.headImage->sprite, "head_male");
}

TEST_F(CharacterHubTest, TheNamePopupSendsTheShownNameUnlessEditedAndShowsTheReturnedOne) {
  auto player = MenuFixture::Player();
  player->Name = "Bjorn";
  world.LogIn(player);
  world.menu.playerButton->button->Press();
  NamePopupUI& popup = *world.menu.namePopup;
  ASSERT_TRUE(popup.IsVisible());
  EXPECT_FALSE(world.menu.preview->IsShown());
  EXPECT_EQ(popup.playerNameInput->text(), "Bjorn");
  // Saved without an edit, so the name shown in the field goes out. This request is left
  // unanswered, which makes the next one number 1.
  popup.saveButton->Press();
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.root->sent[0].opCode,
            static_cast<std::int16_t>(ServerProtocolCodes::ROOT_CLIENT_CHANGES_NAME));
  EXPECT_EQ(world.root->Decrypted<PlayerNamePacket>(0).PlayerName, "Bjorn");

  // The end-edit event is invoked by hand, and NameChanged is expected after it. The typed name is
  // sent with its spaces; the document and the button take the name from the server's reply
  // instead, which has none.
  popup.playerNameInput->SetText("  Freydis ");
  popup.playerNameInput->DeactivateInputField();
  popup.playerNameInput->onEndEdit.Invoke(popup.playerNameInput->text());
  EXPECT_TRUE(popup.NameChanged);
  popup.saveButton->Press();
  EXPECT_EQ(world.root->Decrypted<PlayerNamePacket>(1).PlayerName, "  Freydis ");
  PlayerNamePacket stored;
  stored.PlayerName = "Freydis";
  // A successful rename is answered with a packet encrypted under the connection's key. Handling
  // it also closes the popup and brings the preview back.
  world.root->Answer(1, ResponseStatus::Success,
                     world.root->Cipher().Encrypt(stored.ToBytes(), *world.root->key));
  EXPECT_EQ(world.Document().Name, "Freydis");
  EXPECT_EQ(world.menu.playerButton->nameText->text(), "Freydis");
  EXPECT_FALSE(popup.IsVisible());
  EXPECT_TRUE(world.menu.preview->IsShown());
}

TEST_F(CharacterHubTest, AFailedRenameOnlyClosesThePopup) {
  world.LogIn();
  world.menu.namePopup->Show(true);
  world.menu.namePopup->saveButton->Press();
  vellgard_test::LogLines log;
  // The body of a failure is plain text, not an encrypted packet. It ends up in the log: no
  // message pops up, and the name stays the default one.
  world.root->Answer(0, ResponseStatus::Failed, std::vector<std::uint8_t>{'T', 'a', 'k', 'e', 'n'});
  EXPECT_TRUE(log.Has("Error: 'Taken'"));
  EXPECT_FALSE(world.menu.namePopup->IsVisible());
  EXPECT_EQ(world.Document().Name, PlayerDbEntry::DEFAULT_PLAYER_NAME);
  EXPECT_FALSE(PopUpMessage::Instance()->IsVisible());
}

TEST_F(CharacterHubTest, PreviewAttacksUseTheWeaponsBlueprints) {
  // The mirrored value is compared only when plays is true, so it has no effect in the third row.
  struct Case {
    std::int32_t main;
    std::int32_t off;
    bool secondary;
    bool plays;
    bool mirrored;
  };
  const Case cases[] = {
      {40, 11, false, true, false},  // one-handed main attack
      {3, 0, true, true, true},      // two-handed: its own special ability
      {40, 0, true, false, false},   // one-handed without an off-hand: nothing
      {40, 11, true, true, true},    // the off-hand's special
  };
  // Each row logs in again with its own pair of weapons. Weapon 3 is added to the owned items for
  // the two-handed row.
  for (const Case& c : cases) {
    auto player = MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 3)});
    player->Inventory->MainWeapon = c.main;
    player->Inventory->OffHandWeapon = c.off;
    world.LogIn(player);
    CharacterPreview& preview = *world.menu.preview;
    if (c.secondary) {
      preview.PlayerSecondaryAttack();
    } else {
      preview.PlayMainAttack();
    }
    EXPECT_EQ(preview.attackStarted(), c.plays) << c.main << "/" << c.off;
    ASSERT_NE(preview.Animation(), nullptr);
    // The attack clip is looked up in the override controller, because the body has one attack
    // slot and the weapon's clip is put into it.
    const auto played =
        preview.Animation()->OverrideController()->Get(AnimationController::attack1AnimationName);
    if (c.plays) {
      // The weapon's own clip goes into the attack slot of the body's animator, mirrored for the off hand.
      ASSERT_NE(played, nullptr);
      EXPECT_EQ(played->name.ends_with("_Mirrored"), c.mirrored) << played->name;
    }
    EXPECT_EQ(preview.animator->GetBool("Attack1"), c.plays);
    // The trigger is held for one fixed frame, in which the body's animator takes the attack.
    world.Step(1.0 / 30);
    EXPECT_FALSE(preview.attackStarted());
    EXPECT_FALSE(preview.animator->GetBool("Attack1"));
    EXPECT_EQ(preview.animator->IsInState("Attack"), c.plays);
    // Forty frames are about 1.33 s, long enough for the attack state to fall back to idle without
    // another call.
    for (int frame = 0; frame < 40; ++frame) world.Step(1.0 / 30);
    EXPECT_TRUE(preview.animator->IsInState("Idle")) << "the attack ends on its own";
  }
}

TEST_F(CharacterHubTest, TutorialFreshInstallShowsTheHelpThenTheFightHintWithTheArrowASecondLater) {
  world.LogIn();
  EXPECT_TRUE(world.menu.cheatSheet->IsVisible());
  EXPECT_FALSE(world.menu.tutorial->hintPanel->activeSelf());
  world.menu.cheatSheet->okButton->Press();
  EXPECT_FALSE(world.menu.cheatSheet->IsVisible());
  EXPECT_EQ(world.hub->calls.back(), "touch hidden");
  EXPECT_EQ(TutorialManager::Stage(), TUTORIAL_STAGE::Fight);
  EXPECT_EQ(world.menu.tutorial->hintText->text(),
            "Welcome to Vellgard!\nJoin the battle by pressing the Fight button.");
  TutorialArrow& arrow = *world.menu.arrow;
  // Half a second in, the arrow is still hidden; with the next step 1.1 s have passed, which is
  // beyond its one-second delay.
  world.Step(0.5);
  EXPECT_FALSE(arrow.IsShown());
  world.Step(0.6);
  ASSERT_TRUE(arrow.IsShown());
  EXPECT_EQ(arrow.TargetElement().Get(), world.menu.tutorial->fightButton.Get());
  EXPECT_NEAR(arrow.arrowT->anchoredPosition.x,
              world.menu.tutorial->fightButton->arrowSpot->WorldRect().center().x, 0.01);
}

TEST_F(CharacterHubTest, TutorialStagesShowTheirHints) {
  struct Case {
    int stored;
    const char* name;
    const char* hint;  // none: nothing shown
    TUTORIAL_STAGE after;
  };
  // Stored stage 5 depends on the name: Nameless Viking gets the name hint, while Sigrid moves
  // straight on to Fight2. Stages 8 and 12 show nothing, and 12 is kept as it was read instead of
  // being replaced.
  const Case cases[] = {
      {5, "Nameless Viking",
       "It seems you haven't chosen your name yet.\nSelect one and begin your journey to glory!",
       TUTORIAL_STAGE::Name},
      {5, "Sigrid", "Now, are you ready for another battle?", TUTORIAL_STAGE::Fight2},
      {3, "Sigrid", "Check out the newly unlocked equipment.", TUTORIAL_STAGE::Equipment},
      {8, "Sigrid", nullptr, TUTORIAL_STAGE::Done},
      {12, "Sigrid", nullptr, static_cast<TUTORIAL_STAGE>(12)},
  };
  vellgard_test::LogLines log;
  for (const Case& c : cases) {
    auto player = MenuFixture::Player();
    player->Name = c.name;
    // Written under the storage key before LogIn, so each row also covers reading the stage back
    // from the settings.
    platform::StoredSettings::Default().SetInt(TutorialManager::STAGE_KEY, c.stored);
    world.LogIn(player);
    EXPECT_EQ(world.menu.tutorial->hintPanel->activeSelf(), c.hint != nullptr) << c.stored;
    if (c.hint) {
      EXPECT_EQ(world.menu.tutorial->hintText->text(), c.hint);
    }
    EXPECT_EQ(TutorialManager::Stage(), c.after);
  }
  EXPECT_TRUE(log.Has("Name already chosen, not showing tutorial"));
  // Looks at the stage left by the last row, so the row with 12 has to stay last.
  EXPECT_FALSE(TutorialManager::Ended());  // 12 is not Done
}

TEST_F(CharacterHubTest, PressingThePlayerButtonAtTheNameStageFinishesIt) {
  TutorialManager::SetStage(TUTORIAL_STAGE::Name);
  // The default player still has the default name, so the Name stage is not skipped at login.
  // Pressing the button moves the stage on before any name is saved.
  world.LogIn();
  world.menu.playerButton->button->Press();
  EXPECT_EQ(TutorialManager::Stage(), TUTORIAL_STAGE::Fight2);
  EXPECT_TRUE(world.menu.namePopup->IsVisible());
}

}  // namespace
}  // namespace Vellgard
