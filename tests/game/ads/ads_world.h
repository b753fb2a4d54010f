#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "game/ads/ad_mediation_manager.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_mediation_desktop.h"
#include "game/ads/ads_objects.h"
#include "game/ads/yorrin_ads_state.h"
#include "game/audio/audio_manager.h"
#include "game/audio/recording_sound_output.h"
#include "game/client/analytics_manager.h"
#include "game/network/player_account.h"
#include "game/services/i_interstitial_ads.h"
#include "game/services/i_progress_analytics.h"
#include "game/services/i_shop_screen.h"
#include "game/services/i_ui_analytics.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/shared_panels.h"
#include "platform/analytics_service_desktop.h"
#include "platform/stored_settings.h"
#include "support/console_capture.h"
#include "support/main_thread_queue.h"
#include "support/temp_dir.h"
#include "tessel/networking/b_timer.h"
#include "ui/event_system.h"

namespace Vellgard::test {

struct ShopLog final : IShopScreen {
  std::vector<std::string> calls;
  void Show(bool show) override { calls.push_back(show ? "shop" : "shop hidden"); }
  void ShowAndScrollToGems() override { calls.push_back("shop gems"); }
  void ShowAndScrollToGold() override { calls.push_back("shop gold"); }
  void ShowAndScrollToTreasures() override { calls.push_back("shop treasures"); }
  void RefreshNotifications() override { calls.push_back("shop badges"); }
};

// The ads objects as the client builds them, on a stepped clock, with the shared popups, a
// started analytics front, the audio manager on a recording output, a recorded shop and a
// fresh settings store. The ads service is the desktop stand-in; its answers come with
// the dispatcher's pass that Frame runs.
class AdsWorld {
 public:
  AdsWorld() : settings(dir / "settings.db") {
    Tessel::Networking::BTimer::RunMainThreadActions();
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    BackKeyStack::Entries().clear();
    YorrinAdsState::IsPlaying = false;
    ShopScreen::Set(shop);
    AudioManager::SetSettings(&settings);
    panels = SharedPanels::Build();
    panels.loading->Hide();
    auto& audioObject = engine::GameObject::Create("audio");
    audio = engine::Ref<AudioManager>(&audioObject.AddComponent<AudioManager>());
    audio->Setup(sound, AudioClips::Default());
    auto& analyticsObject = engine::GameObject::Create("analytics");
    analyticsObject.AddComponent<AnalyticsManager>().Setup(analyticsService, queue.Poster());
    account.SetPlayer(std::make_shared<PlayerDbEntry>());
    BuildAdsObjects(root, &settings);
    ads = AdsManager::Instance();
    mediation = engine::Ref<AdMediationManager>(root.GetComponentInChildren<AdMediationManager>());
    service = dynamic_cast<AdsMediationDesktop*>(mediation->Agent());
  }
  ~AdsWorld() {
    InterstitialAds::Reset();
    ShopScreen::Reset();
    UiAnalytics::Reset();
    ProgressAnalytics::Reset();
    AudioManager::SetSettings(nullptr);
    YorrinAdsState::IsPlaying = false;
    BackKeyStack::Entries().clear();
    ui::EventSystem::Reset();
  }

  // The first frame: every start hook runs (the ads service is started, the analytics front
  // is ready) and the service answers its start.
  void Begin() {
    Frame();
    analyticsService->Join();
    Frame();
  }
  // One frame, then the dispatcher's pass with the service's answers.
  void Frame(double seconds = 1.0 / 30) {
    world.Step(seconds);
    Tessel::Networking::BTimer::RunMainThreadActions();
  }

  // Error-level log lines since the last call, without their frame tag.
  std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    for (const auto& line : std::exchange(capture.lines, {})) {
      if (line.kind != engine::Console::Kind::Error) continue;
      const std::size_t tag = line.text.find("] ");
      errors.push_back(tag == std::string::npos ? line.text : line.text.substr(tag + 2));
    }
    return errors;
  }
  std::vector<std::string> AnalyticsNames() const {
    std::vector<std::string> names;
    for (const auto& e : analyticsService->Events()) names.push_back(e.name);
    return names;
  }

  support::TempDir dir;
  platform::StoredSettings settings;
  vellgard_test::ConsoleCapture capture;
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  support::MainThreadQueue queue;
  std::shared_ptr<platform::DesktopAnalyticsService> analyticsService =
      std::make_shared<platform::DesktopAnalyticsService>();
  std::shared_ptr<RecordingSoundOutput> sound = std::make_shared<RecordingSoundOutput>();
  std::shared_ptr<ShopLog> shop = std::make_shared<ShopLog>();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  SharedPanels panels;
  engine::Ref<AudioManager> audio;
  engine::GameObject& root = engine::GameObject::Create("Persistent");
  engine::Ref<AdsManager> ads;
  engine::Ref<AdMediationManager> mediation;
  AdsMediationDesktop* service = nullptr;
};

}  // namespace Vellgard::test
