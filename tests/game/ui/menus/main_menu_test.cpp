/*
 * Presses the main menu's own buttons and checks what each press leaves behind: the stored
 * first-fight key, the tutorial stage, the screens opened and the calls noted by the fixture's
 * recorders. Every test gets a new MenuFixture, which builds the menus over emptied settings, and
 * LogIn then supplies the player document and shows the character screen. Results are read
 * straight after a press, or after a Step where a frame has to pass first. The last two tests
 * cover the map tiles, which take their selected look from the document, whether it comes after
 * them or before.
 */
#include "game/ui/main_menu.h"

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "game/ui/loading_manager.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/valhalla_instructions.h"
#include "menu_fixture.h"
#include "ui/canvas.h"

namespace Vellgard {
namespace {

using test::MenuFixture;

class MainMenuTest : public testing::Test {
 protected:
  MenuFixture world;
  MainMenu& menu() { return *world.menu.menu; }
};

// The first press only opens the instructions: no request is counted and the key is still unset.
// Accepting them stores the key, sends the request and puts up the loading panel, which offers no
// retry at this point.
TEST_F(MainMenuTest, FirstFightShowsTheInstructionsAndAcceptingThemSendsTheRequest) {
  world.LogIn();
  menu().fightButton->Press();
  EXPECT_EQ(world.requests->requests, 0);
  EXPECT_FALSE(MainMenu::HasEnteredValhalla());
  ValhallaInstructions* instructions = engine::FindObjectOfType<ValhallaInstructions>();
  ASSERT_NE(instructions, nullptr);
  world.Step();
  instructions->acceptButton->Press();
  world.Step();
  EXPECT_EQ(engine::FindObjectOfType<ValhallaInstructions>(), nullptr);
  EXPECT_TRUE(MainMenu::HasEnteredValhalla());
  EXPECT_EQ(world.requests->requests, 1);
  EXPECT_TRUE(LoadingManager::Instance()->IsShown());
  EXPECT_EQ(LoadingManager::Instance()->text->text(), "Connecting to data server");
  EXPECT_FALSE(LoadingManager::Instance()->HasRetryAction());
  EXPECT_EQ(world.shared.log->calls.back(), "click");

  // The key is kept, so the second press goes straight to the request.
  menu().fightButton->Press();
  // The counter runs over the whole test, so the second request reads 2.
  EXPECT_EQ(world.requests->requests, 2);
  EXPECT_EQ(engine::FindObjectOfType<ValhallaInstructions>(), nullptr);
}

TEST_F(MainMenuTest, AnyStoredValueCountsAsHavingFought) {
  // Zero is stored on purpose: the presence of the key decides, so even a value that would read as
  // false counts.
  platform::StoredSettings::Default().SetInt(MainMenu::CLICKED_FIGHT_KEY, 0);
  EXPECT_TRUE(MainMenu::HasEnteredValhalla());
  MainMenu::SetHasEnteredValhalla(false);
  EXPECT_EQ(platform::StoredSettings::Default().GetInt(MainMenu::CLICKED_FIGHT_KEY), 1);
}

// Which stage each menu button finishes, and whether the next hint shows at once.
TEST_F(MainMenuTest, ButtonsAdvanceOnlyTheirOwnTutorialStage) {
  struct Case {
    const char* button;
    TUTORIAL_STAGE before;
    TUTORIAL_STAGE after;
    bool hintShown;
  };
  // The fight button finishes two stages, Fight and Fight2. Pressed at Shop, which belongs to
  // another button, it leaves the stage at Shop with the hint still showing.
  const Case cases[] = {
      {"fight", TUTORIAL_STAGE::Fight, TUTORIAL_STAGE::DailyReward, false},
      {"fight", TUTORIAL_STAGE::Fight2, TUTORIAL_STAGE::Challenges, false},
      {"fight", TUTORIAL_STAGE::Shop, TUTORIAL_STAGE::Shop, true},
      {"equipment", TUTORIAL_STAGE::Equipment, TUTORIAL_STAGE::Shop, true},
      {"shop", TUTORIAL_STAGE::Shop, TUTORIAL_STAGE::Name, true},
      {"shop", TUTORIAL_STAGE::Equipment, TUTORIAL_STAGE::Equipment, true},
      {"challenges", TUTORIAL_STAGE::Challenges, TUTORIAL_STAGE::Done, false},
      {"challenges", TUTORIAL_STAGE::Fight, TUTORIAL_STAGE::Fight, true},
  };
  // Without the key, the fight rows would open the instructions instead of going straight to the
  // request.
  MainMenu::SetHasEnteredValhalla(true);
  world.LogIn();
  for (const Case& c : cases) {
    // Each row overwrites the stage the previous press left. SetStage is static, so the tutorial
    // object is refreshed by hand to start the row from that stage.
    TutorialManager::SetStage(c.before);
    world.menu.tutorial->Refresh();
    ui::Button* button = std::string(c.button) == "fight"       ? menu().fightButton.Get()
                         : std::string(c.button) == "equipment" ? menu().equipmentButton.Get()
                         : std::string(c.button) == "shop"      ? menu().shopButton.Get()
                                                                : menu().challengesButton.Get();
    button->Press();
    EXPECT_EQ(TutorialManager::Stage(), c.after) << c.button << " at " << static_cast<int>(c.before);
    EXPECT_EQ(world.menu.tutorial->hintPanel->activeSelf(), c.hintShown) << c.button;
    // An inventory opened by this press is closed again, so the next row starts from the plain
    // menu.
    if (world.menu.equipment.inventory->IsVisible()) world.menu.equipment.inventory->Hide();
  }
  // The last row pressed the challenges button, so its call is the newest one in the hub's list.
  EXPECT_EQ(world.hub->calls.back(), "challenges");
  EXPECT_EQ(world.shared.log->calls.back(), "click");
}

TEST_F(MainMenuTest, OtherButtonsOpenTheirScreens) {
  world.LogIn();
  menu().settingsButton->Press();
  EXPECT_TRUE(world.menu.settings->IsVisible());
  world.menu.settings->Hide();
  menu().characterPreviewButton->Press();
  EXPECT_TRUE(world.menu.equipment.inventory->IsVisible());
  world.menu.equipment.inventory->Hide();
  menu().rankingButton->Press();
  EXPECT_EQ(world.hub->calls.back(), "ranking");
  menu().helpButton->Press();
  EXPECT_TRUE(world.menu.cheatSheet->IsVisible());
  // Showing the help is the last thing done, and HubLog writes this line when ShowTouchControls is
  // given true.
  EXPECT_EQ(world.hub->calls.back(), "touch shown");
}

TEST_F(MainMenuTest, MapTilesSetUpOnceTheDocumentIsThereWithValhallaChosen) {
  // The tiles were made before any document: they wait for it.
  for (const auto& tile : world.menu.tiles) EXPECT_EQ(tile->frameImage->sprite, "button_grey");
  world.LogIn();
  for (const auto& tile : world.menu.tiles) {
    const bool valhalla = tile->sceneID == SCENE_IDS::Valhalla;
    EXPECT_EQ(tile->frameImage->sprite, valhalla ? "button" : "button_grey")
        << static_cast<int>(tile->sceneID);
  }
  // The choice is held in a static that all tiles share, so at most one tile is the chosen one.
  EXPECT_EQ(MapSelector::chosenSelector.Get(), world.menu.tiles[0].Get());
  // A second document does not set the tiles up again.
  world.menu.tiles[0]->Choose(false);
  // Tile 0 has just been greyed by hand, so a second setup would give itself away by turning its
  // sprite back to "button".
  world.account->SetPlayer(MenuFixture::Player());
  EXPECT_EQ(world.menu.tiles[0]->frameImage->sprite, "button_grey");

  struct Case {
    int kills;
    SCENE_IDS map;
    bool met;
  };
  // The kill limits are inclusive: Jormungandr is closed at 4 and open at 5, Naglfar is closed at
  // 5 and open at 6, and Valhalla is open from 0.
  for (const Case& c : {Case{0, SCENE_IDS::Valhalla, true}, Case{4, SCENE_IDS::Jormungandr, false},
                        Case{5, SCENE_IDS::Jormungandr, true}, Case{5, SCENE_IDS::Naglfar, false},
                        Case{6, SCENE_IDS::Naglfar, true}})
    EXPECT_EQ(MapSelector::AreMapConditionsMet(c.kills, c.map), c.met) << c.kills;
}

TEST_F(MainMenuTest, AMapTileMadeAfterTheDocumentSetsUpAtOnce) {
  world.LogIn();
  auto& frame = ui::CreateUiObject("Late Tile");
  auto& image = frame.AddComponent<ui::Image>();
  auto& tile = frame.AddComponent<MapSelector>();
  // The image and both sprite names are filled in before the step, so the setup that picks "gold"
  // has them to work with.
  tile.frameImage = engine::Ref<ui::Image>(&image);
  tile.frameDefaultSprite = "grey";
  tile.frameActiveSprite = "gold";
  world.Step();
  EXPECT_EQ(image.sprite, "gold");
  EXPECT_EQ(MapSelector::chosenSelector.Get(), &tile);
}

}  // namespace
}  // namespace Vellgard
