/*
 * Tests the settings panel's texts, sliders and close button, the account deletion dialog and the
 * release notes. The text and date helpers are called directly, while the SettingsTest cases log
 * in to a whole menu world and then work through its buttons. Results are read from labels, panel
 * visibility and stored settings.
 */
#include <gtest/gtest.h>

#include "engine/objects.h"
#include "game/audio/audio_manager.h"
#include "game/ui/confirmation_delete_pop_up.h"
#include "game/ui/loading_manager.h"
#include "game/ui/release_notes.h"
#include "menu_fixture.h"
#include "ui/canvas.h"

namespace Vellgard {
namespace {

TEST(SettingsText, VolumeIsShownAsTenthsRoundedUp) {
  struct Case {
    float value;
    const char* text;
  };
  // Tenths are rounded up, so 0.51 gives 5.1 and then 6, and 0.01 already shows 1. The float 0.3f
  // lies slightly above 0.3: multiplied by ten in double precision it would round up to 4, not 3.
  for (const Case& c :
       {Case{0.5f, "5"}, Case{0.51f, "6"}, Case{0, "0"}, Case{1, "10"}, Case{0.3f, "3"}, Case{0.01f, "1"}})
    EXPECT_EQ(SettingsUI::VolumeText(c.value), c.text) << c.value;
}

TEST(SettingsText, ReadablePlayerIdIsReversedInGroupsOfSix) {
  struct Case {
    std::string id;
    std::string readable;
    std::string masked;
  };
  // The whole id is reversed before it is grouped, so the short group comes last: "1234567"
  // becomes "7654321", then "765432-1". Masking stars all groups but the last, which leaves
  // "123456", a single group, nothing to mask.
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWX", "XWVUTS-RQPONM-LKJIHG-FEDCBA", "******-******-******-FEDCBA"},
      {"1234567", "765432-1", "******-1"},
      {"123456", "654321", "654321"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsUI::GetReadablePlayerID(c.id), c.readable) << c.id;
    EXPECT_EQ(SettingsUI::GetMaskedReadablePlayerID(c.id), c.masked) << c.id;
  }
}

class SettingsTest : public testing::Test {
 protected:
  test::MenuFixture world;
  SettingsUI& settings() { return *world.menu.settings; }
};

TEST_F(SettingsTest, ShowsStoredVolumesAndTheMaskedIdAndStoresEverySliderStep) {
  world.LogIn();
  world.account->SetPlayerID("65f1c2a9e4b0a1b2c3d4e5f6");
  world.menu.menu->settingsButton->Press();
  // The visible group is the id's first six characters, 65f1c2, read backwards.
  EXPECT_EQ(settings().playerIDText->text(), "Player ID: ******-******-******-2c1f56");
  EXPECT_EQ(settings().playerIDText->text().find("e4b0"), std::string::npos);
  EXPECT_FALSE(world.menu.preview->IsShown());
  EXPECT_EQ(settings().currentMusicVolumeTxt->text(),
            SettingsUI::VolumeText(AudioManager::MusicUserVolume()));
  // Three steps in a row: the stored volume must follow to the last one without a separate save.
  for (float v : {0.2f, 0.25f, 0.7f}) settings().musicSlider->SetValue(v);
  EXPECT_EQ(AudioManager::MusicUserVolume(), 0.7f);
  EXPECT_EQ(settings().currentMusicVolumeTxt->text(), "7");
  settings().sfxSlider->SetValue(0.51f);
  EXPECT_EQ(AudioManager::SFXUserVolume(), 0.51f);
  EXPECT_EQ(settings().currentSFXVolumeTxt->text(), "6");
  settings().secondaryCloseButton->Press();
  EXPECT_FALSE(settings().IsVisible());
  EXPECT_TRUE(world.menu.preview->IsShown());
}

TEST_F(SettingsTest, DeletionRunsOnlyForTheWordDeleteInAnyCase) {
  world.LogIn();
  settings().Show(true);
  ConfirmationDeletePopUp& confirm = *ConfirmationDeletePopUp::Instance();
  // The second text contains the word, so it shows that the whole input has to match.
  for (const char* typed : {"remove", "delete please"}) {
    settings().deleteButton->Press();
    ASSERT_TRUE(confirm.IsVisible());
    EXPECT_EQ(confirm.messageText->text(), "Type \"DELETE\" to delete your account:");
    confirm.inputField->SetText(typed);
    confirm.confirmButton->Press();
    EXPECT_EQ(PopUpMessage::Instance()->text->text(), "You need to type delete to delete your account.")
        << typed;
    EXPECT_FALSE(LoadingManager::Instance()->IsShown()) << typed;
    // A refused word leaves the dialog open, so it and the message are closed by hand before the
    // next round.
    PopUpMessage::Instance()->Hide();
    confirm.Hide();
  }
  for (const char* typed : {"Delete", "DELETE"}) {
    settings().deleteButton->Press();
    confirm.inputField->SetText(typed);
    confirm.confirmButton->Press();
    // No root connection here: the request fails and offers a retry.
    ASSERT_TRUE(LoadingManager::Instance()->IsShown()) << typed;
    EXPECT_EQ(LoadingManager::Instance()->text->text(), "Unable to delete account");
    EXPECT_TRUE(LoadingManager::Instance()->HasRetryAction());
    // Hidden again so that the next round's check sees an overlay raised by its own request.
    LoadingManager::Instance()->Hide();
  }
}

TEST(ReleaseNotesDate, TheShowUntilDayIsReadAsMonthDayYearInUtc) {
  using Tessel::Utils::DateTime;
  using Tessel::Utils::DateTimeKind;
  // 8 and 11 are both valid months, so a swapped reading would give 11 August without an error.
  // The last check, noon on 11 August, would then count as expired.
  EXPECT_EQ(ReleaseNotes::ShowUntil(), DateTime(2021, 11, 8, 0, 0, 0, DateTimeKind::Utc));
  // The limit itself is not yet expired; one second later is.
  EXPECT_FALSE(ReleaseNotes::NotesExpired(DateTime(2021, 11, 8, 0, 0, 0, DateTimeKind::Utc)));
  EXPECT_TRUE(ReleaseNotes::NotesExpired(DateTime(2021, 11, 8, 0, 0, 1, DateTimeKind::Utc)));
  EXPECT_FALSE(ReleaseNotes::NotesExpired(DateTime(2021, 8, 11, 12, 0, 0, DateTimeKind::Utc)));
}

TEST_F(SettingsTest, ReleaseNotesOpenTheHelmetsOnceAndAreThenSeen) {
  world.LogIn();
  EXPECT_FALSE(ReleaseNotes::ShouldShowReleaseNotes(0));
  // A menu built for a player who never died, past the notes' day, holds none.
  EXPECT_FALSE(world.menu.releaseNotes);
  ReleaseNotes& notes = MenuTemplates::BuildReleaseNotes(*world.menu.screensCanvas);
  ASSERT_TRUE(notes.button);
  // The new panel gets a frame before its button is pressed, and another before the results are
  // read.
  world.Step();
  notes.button->Press();
  world.Step();
  EXPECT_TRUE(world.menu.equipment.inventory->IsVisible());
  EXPECT_EQ(world.menu.equipment.inventory->CurrentSlot(), ITEM_TYPE::HELMET);
  EXPECT_TRUE(platform::StoredSettings::Default().HasKey(ReleaseNotes::RELEASE_NOTES_KEY));
  EXPECT_FALSE(ReleaseNotes::ShouldShowReleaseNotes(3));
  // The panel must be gone, not merely hidden.
  EXPECT_EQ(engine::FindObjectOfType<ReleaseNotes>(), nullptr);
}

}  // namespace
}  // namespace Vellgard
