/*
 * Walks through the menu screens in one long test, checks that the widgets a player needs lie
 * inside the window and saves a picture at each stop. The window size is a test parameter, so the
 * same walk runs upright and on its side. The fixture opens the window, sets the screen size from
 * it and then builds the menus. ExpectInside maps a widget's rectangle to the screen through the
 * nearest canvas above it, and Shot steps a frame before it saves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "game/ui/valhalla_instructions.h"
#include "menu_fixture.h"
#include "support/screenshot.h"
#include "ui/canvas.h"

namespace Vellgard {
namespace {

struct WindowSize {
  int width;
  int height;
};

// Every menu screen drawn by SDL's dummy driver with the software renderer, in a portrait
// phone window and in the same window turned on its side; what a player must read or press
// lies inside the window.
class MenuScreensRender : public testing::TestWithParam<WindowSize> {
 protected:
  MenuScreensRender() : window(support::ScreenshotWindow(GetParam().width, GetParam().height)) {
    // The size is read back from the renderer, because the output it draws to can differ from the
    // window size asked for.
    const auto size = window->renderer().OutputSize();
    engine::Screen::SetSize(size.w, size.h);
    world = std::make_unique<test::MenuFixture>();
    // Set again after the menus are built, so that this size holds for the step below whatever the
    // fixture's own setup left.
    engine::Screen::SetSize(size.w, size.h);
    world->Step();
  }

  // Starts at the widget itself and climbs its parents until a canvas turns up, since the canvas
  // does the mapping to the screen. The widget must therefore sit on or under a canvas and have a
  // RectTransform.
  static ui::Rect OnScreen(const engine::GameObject& widget) {
    const ui::Canvas* canvas = nullptr;
    for (const engine::Transform* t = &widget.transform(); t != nullptr && canvas == nullptr; t = t->parent())
      canvas = t->gameObject().GetComponent<ui::Canvas>();
    return canvas->ToScreen(widget.GetComponent<ui::RectTransform>()->WorldRect());
  }
  void ExpectInside(const engine::GameObject& widget) const {
    const ui::Rect r = OnScreen(widget);
    const auto w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    // Half a pixel of slack on each side allows for rounding: in a window 540 wide, a right edge
    // at 540.5 passes and one at 541 fails.
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f)
        << widget.name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
  template <class T>
  void ExpectInside(const engine::Ref<T>& widget) const {
    ExpectInside(widget->gameObject());
  }
  void Shot(const std::string& name) {
    // The frame lets changes made just before the call show in the picture.
    world->Step();
    // The size is part of the file name so the two runs don't overwrite each other: "hub" upright
    // becomes menu_hub_540x960.png.
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    EXPECT_TRUE(support::WorldScreenshot(window->renderer(), "menu_" + name + "_" + size + ".png"));
  }

  // Declared before the menus, so the window is destroyed after them.
  std::unique_ptr<engine::sdl::SdlWindow> window;
  std::unique_ptr<test::MenuFixture> world;
};

TEST_P(MenuScreensRender, EveryScreenFitsTheWindow) {
  auto player = test::MenuFixture::Player({test::MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 4, 12, 3),
                                           test::MenuFixture::Owned(ITEM_TYPE::HELMET, 3, 2, 1),
                                           test::MenuFixture::Owned(ITEM_TYPE::HAIR, 9, 1, 1)});
  player->Name = "Sigrid Stormborn";
  player->Kills = 137;
  // Helmet 3 and hair 9 are among the extra items given above, so the player still wears only what
  // is owned; hair 9 takes the place of the default 16.
  player->Inventory->Helmet = 3;
  player->Inventory->Hair = 9;
  // Set before the login, so the hint panel and arrow measured below belong to this stage.
  TutorialManager::SetStage(TUTORIAL_STAGE::Fight2);
  world->LogIn(player);
  world->Step(1.2);
  MenuTemplates& menu = world->menu;
  for (const auto* button : {&menu.menu->fightButton, &menu.menu->equipmentButton, &menu.menu->shopButton,
                             &menu.menu->challengesButton, &menu.menu->rankingButton,
                             &menu.menu->settingsButton, &menu.menu->helpButton})
    ExpectInside(*button);
  ExpectInside(menu.playerButton);
  ExpectInside(menu.character->killRewardUI);
  ExpectInside(menu.tutorial->hintPanel->transform().gameObject());
  ExpectInside(menu.arrow->arrowGO->transform().gameObject());
  Shot("hub");

  menu.cheatSheet->Show(true);
  ExpectInside(menu.cheatSheet->okButton);
  Shot("controls_help");
  menu.cheatSheet->Hide();

  menu.playerButton->button->Press();
  ExpectInside(menu.namePopup->saveButton);
  ExpectInside(menu.namePopup->playerNameInput);
  Shot("name_popup");
  menu.namePopup->Hide();

  world->account->SetPlayerID("65f1c2a9e4b0a1b2c3d4e5f6");
  menu.settings->Show(true);
  for (const auto* widget :
       {&menu.settings->deleteButton, &menu.settings->secondaryCloseButton, &menu.settings->closeButton})
    ExpectInside(*widget);
  ExpectInside(menu.settings->musicSlider);
  ExpectInside(menu.settings->playerIDText);
  Shot("settings");
  menu.settings->Hide();

  InventoryUI& inventory = *menu.equipment.inventory;
  // Added before the inventory opens, so the screen is measured and pictured with a notification
  // pending.
  world->account->AddItemNotification(ITEM_TYPE::TORSO, 2);
  menu.menu->equipmentButton->Press();
  world->Step();
  for (const auto& slot : inventory.equipmentSlots) ExpectInside(slot);
  ExpectInside(inventory.shopButton);
  ExpectInside(inventory.closeButton);
  ExpectInside(inventory.scrollRect);
  ExpectInside(menu.preview->content->transform().gameObject());
  Shot("equipment_weapons");
  inventory.ShowItems(ITEM_TYPE::HELMET);
  Shot("equipment_helmets");

  ItemDetail& detail = *menu.equipment.itemDetail;
  detail.SetNShow(world->Item(ITEM_TYPE::MAIN_WEAPON, 4), nullptr);
  // Inactive buttons are skipped, since a player can't press them and their place doesn't matter.
  for (const auto* button : {&detail.equipButton, &detail.upgradeButton, &detail.closeButton})
    if ((*button)->gameObject().activeInHierarchy()) ExpectInside(*button);
  ExpectInside(detail.specialAbilityUI);
  ExpectInside(detail.attacksUI);
  Shot("item_detail");
  detail.equipButton->Press();
  world->Step();
  // Item 40 is the main weapon of the default outfit; the picture shows the choice between hands
  // that follows pressing equip for it.
  detail.SetNShow(world->Item(ITEM_TYPE::MAIN_WEAPON, 40), nullptr);
  detail.equipButton->Press();
  ExpectInside(menu.equipment.equipChoice->offWeaponButton);
  Shot("equip_choice");
  menu.equipment.equipChoice->Hide();
  inventory.Hide();

  // The fixture emptied the stored settings, so this counts as the first fight and opens the
  // instructions rather than sending a request.
  menu.menu->fightButton->Press();
  ValhallaInstructions* instructions = engine::FindObjectOfType<ValhallaInstructions>();
  ASSERT_NE(instructions, nullptr);
  ExpectInside(instructions->acceptButton);
  Shot("valhalla_instructions");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTurned, MenuScreensRender,
                         testing::Values(WindowSize{540, 960}, WindowSize{960, 540}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           // Names the runs 540x960 and 960x540, so a failure tells which way the
                           // window was turned.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Vellgard
