#include <functional>
#include <string>

#include "game/ui/challenges/challenges_ui.h"
#include "game/ui/character_ui.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/main_menu.h"
#include "game/ui/ranking/ranking.h"
#include "game/ui/settings_ui.h"
#include "game/ui/shop/player_funds_ui.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/shop/treasure_buy_entry.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/wheel/daily_reward_button.h"
#include "game/ui/wheel/daily_rewards.h"
#include "match_road_fixture.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

namespace Vellgard::e2e {
namespace {

// The menu after a real login on a portrait phone's screen: each of its screens opened by a
// tap through the engine's input and closed with the back key.
class MenuRoad : public MatchRoad {
 protected:
  MenuRoad() : MatchRoad(540, 960) {}

  // A tap in the middle of the button once nothing covers it, as a player waits for a
  // closing screen or a request's overlay to go.
  void Tap(const ui::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(WaitUntilTappable([&] { return const_cast<ui::Button*>(button); }))
        << button->gameObject().name() << " never came free" << OverlayText();
    ASSERT_NO_FATAL_FAILURE(MatchRoad::Tap(button->gameObject()));
  }
  void Back() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    Frames(2);
  }
  static MainMenu& Menu() { return *MainMenu::Instance(); }
};

TEST_F(MenuRoad, EveryScreenOpensFromTheMenuAndClosesWithTheBackKey) {
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  ASSERT_TRUE(Pump([] { return CharacterUI::Instance() && CharacterUI::Instance()->IsVisible(); }));
  // A new player starts the tutorial with the controls help; its OK leads to the first hint.
  ASSERT_TRUE(Pump([] { return CheatSheet::Instance() && CheatSheet::Instance()->IsVisible(); }));
  Frames(10);
  Screenshot("menu_first_controls_help.png");
  ASSERT_NO_FATAL_FAILURE(Tap(CheatSheet::Instance()->okButton.Get()));
  EXPECT_FALSE(CheatSheet::Instance()->IsVisible());
  EXPECT_EQ(TutorialManager::Stage(), TUTORIAL_STAGE::Fight);
  EXPECT_TRUE(TutorialManager::Instance()->hintPanel->activeInHierarchy());
  Frames(30);
  Screenshot("menu_hub_tutorial.png");
  ASSERT_NE(PlayerFundsUI::Instance().Get(), nullptr);

  struct Case {
    const char* name;
    std::function<const ui::Button*()> button;
    std::function<bool()> open;
    // What the open screen shows, when the case checks more than that it opened.
    std::function<void()> shows = {};
  };
  const Case cases[] = {
      {"equipment", [] { return Menu().equipmentButton.Get(); },
       [] { return InventoryUI::Instance()->IsVisible(); }},
      {"shop", [] { return Menu().shopButton.Get(); }, [] { return ShopUI::Instance()->IsVisible(); },
       [] {
         // The chests come from the content, which is read after the menu is built.
         const auto chests = ShopUI::Instance()->GetComponentsInChildren<TreasureBuyEntry>(true);
         ASSERT_EQ(chests.size(), 3u);
         for (const TreasureBuyEntry* chest : chests) {
           ASSERT_NE(chest->treasure, nullptr);
           EXPECT_FALSE(chest->nameTxt->text().empty());
         }
       }},
      {"challenges", [] { return Menu().challengesButton.Get(); },
       [] { return ChallengesUI::Instance()->IsVisible(); }},
      {"ranking", [] { return Menu().rankingButton.Get(); }, [] { return Ranking::Instance()->IsVisible(); }},
      {"settings", [] { return Menu().settingsButton.Get(); },
       [] { return SettingsUI::Instance()->IsVisible(); }},
      {"controls_help", [] { return Menu().helpButton.Get(); },
       [] { return CheatSheet::Instance()->IsVisible(); }},
      {"daily_wheel",
       [] {
         const auto wheel = DailyRewards::Instance();
         return wheel && wheel->dailyRewardButton ? wheel->dailyRewardButton->button.Get() : nullptr;
       },
       [] { return DailyRewards::Instance()->IsVisible(); }},
  };
  // Past the tutorial every button is free (the daily reward button shows from its stage on).
  TutorialManager::SetStage(TUTORIAL_STAGE::Done);
  CharacterScreen::Get().Show(true);
  Frames(3);
  Screenshot("menu_hub.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.open());
    ASSERT_NO_FATAL_FAILURE(Tap(c.button()));
    ASSERT_TRUE(Pump(c.open, 20));
    Frames(20);
    if (c.shows) c.shows();
    Screenshot(std::string("menu_") + c.name + ".png");
    Back();
    EXPECT_TRUE(Pump([&] { return !c.open(); }, 20)) << "the back key left it open";
  }
}

// The daily wheel's reward reaches the document and the funds bar once the spin has ended
// (a chest goes through the reveal first).
TEST_F(MenuRoad, DailyWheelRewardReachesTheFundsBar) {
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  TutorialManager::SetStage(TUTORIAL_STAGE::Done);
  ASSERT_TRUE(Pump([] { return CharacterUI::Instance() && CharacterUI::Instance()->IsVisible(); }));
  // The controls help that a new player's first hub shows.
  if (CheatSheet::Instance()->IsVisible()) Back();
  CharacterScreen::Get().Show(true);
  Frames(3);
  const FundsDbEntry before = *PlayerAccount::Instance()->PlayerData()->Funds;
  const auto wheel = DailyRewards::Instance();
  ASSERT_NO_FATAL_FAILURE(Tap(wheel->dailyRewardButton->button.Get()));
  ASSERT_TRUE(Pump([&] { return wheel->IsVisible() && wheel->IsRotating(); }, 20));
  Frames(30);
  ASSERT_NO_FATAL_FAILURE(Tap(wheel->stopButton.Get()));
  const auto reveal = TreasureChestManager::Instance();
  ASSERT_TRUE(Pump([&] { return !wheel->IsVisible() || (reveal && reveal->IsRunning()); }, 30));
  const bool revealed = reveal && reveal->IsRunning();
  if (revealed) {
    Frames(20);
    Screenshot("menu_daily_reveal.png");
    Back();
  }
  ASSERT_TRUE(Pump([&] { return !wheel->IsVisible(); }, 10));
  const FundsDbEntry after = *PlayerAccount::Instance()->PlayerData()->Funds;
  const auto funds = PlayerFundsUI::Instance();
  // The count-up ends on the document's amounts.
  EXPECT_TRUE(Pump(
      [&] {
        return funds->coinText->text() == std::to_string(after.Coins) &&
               funds->gemText->text() == std::to_string(after.Gems);
      },
      10))
      << funds->coinText->text() << " / " << funds->gemText->text();
  // Coins or gems fly to the bar; cards go through the reveal.
  EXPECT_TRUE(revealed || before.Coins != after.Coins || before.Gems != after.Gems)
      << "the wheel handed out nothing";
  Screenshot("menu_after_daily_reward.png");
}

}  // namespace
}  // namespace Vellgard::e2e
