#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "game/services/i_client_screens.h"
#include "game/services/i_interstitial_ads.h"
#include "game/services/i_map_level.h"
#include "game/services/i_shop_screen.h"
#include "game/services/i_ui_analytics.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/shared_panels.h"
#include "ui/event_system.h"
#include "ui/rect_transform.h"

namespace Vellgard::test {

// Everything the shared panels call outside themselves, written down as "<call>" lines.
struct CallLog : IUiSounds, IMapLevel, IInterstitialAds, IUiAnalytics, IShopScreen, IClientScreens {
  std::vector<std::string> calls;
  bool inMenu = true;
  bool deathScreenUp = false;

  void PlayUIClick(bool) override { calls.push_back("click"); }
  void PlayUIGiveUp() override { calls.push_back("give up"); }
  void OnGameEnded(bool abandoned) override { calls.push_back(abandoned ? "ended abandoned" : "ended died"); }
  void ShowInterstitialAd(bool now) override { calls.push_back(now ? "interstitial now" : "interstitial"); }
  void LogChangedMindFromDeserting() override { calls.push_back("changed mind"); }
  void LogClickedOnLink(const std::string& name) override { calls.push_back("link " + name); }
  void Show(bool show) override { calls.push_back(show ? "shop" : "shop hidden"); }
  void ShowAndScrollToGems() override { calls.push_back("shop gems"); }
  void ShowAndScrollToGold() override { calls.push_back("shop gold"); }
  void ShowAndScrollToTreasures() override { calls.push_back("shop treasures"); }
  void RefreshNotifications() override { calls.push_back("shop badges"); }
  bool InventoryExists() const override { return inMenu; }
  bool DeathScreenVisible() const override { return deathScreenUp; }
};

// A fresh world on a stepped clock with the shared panels built on a 720 x 1280 screen and
// every outside service recorded.
class SharedPanelsFixture {
 public:
  SharedPanelsFixture() : clock(std::make_shared<engine::ManualClock>()), engine(nullptr, clock) {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    BackKeyStack::Entries().clear();
    log = std::make_shared<CallLog>();
    UiSounds::Set(log);
    MapLevelService::Set(log);
    InterstitialAds::Set(log);
    UiAnalytics::Set(log);
    ShopScreen::Set(log);
    ClientScreens::Set(log);
    panels = SharedPanels::Build();
    // The overlay is up from its creation until the start-up work hides it.
    panels.loading->Hide();
  }
  ~SharedPanelsFixture() {
    UiSounds::Reset();
    MapLevelService::Reset();
    InterstitialAds::Reset();
    UiAnalytics::Reset();
    ShopScreen::Reset();
    ClientScreens::Reset();
    BackKeyStack::Entries().clear();
    ui::EventSystem::Reset();
  }

  void Step(double seconds = 1.0 / 30) { engine.Step(seconds); }
  // A press and release in the middle of the widget, as the pointer would make it.
  static void TapOn(const engine::GameObject& widget) {
    const auto center = widget.GetComponent<ui::RectTransform>()->WorldRect().center();
    ui::EventSystem::Tap(center);
  }

  std::shared_ptr<engine::ManualClock> clock;
  engine::Engine engine;
  std::shared_ptr<CallLog> log;
  SharedPanels panels;
};

}  // namespace Vellgard::test
