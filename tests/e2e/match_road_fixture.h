#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "game/ads/yorrin_ads.h"
#include "game/client/client_scene.h"
#include "game/client/privacy_policy.h"
#include "game/get_external_ip_address.h"
#include "game/maps/map_scenes.h"
#include "game/mobile/game_services_manager.h"
#include "game/network/client/client_requests_game_server.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/client/connection_to_game_server.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_client_screens.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/loading_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/match/dying_manager.h"
#include "game/ui/match/match_interface_service.h"
#include "game/ui/valhalla_instructions.h"
#include "platform/config.h"
#include "platform/game_service_desktop.h"
#include "platform/stored_settings.h"
#include "replication/client.h"
#include "replication/engine_entity_object.h"
#include "schema/replication_entity_ids.h"
#include "support/controlled_player.h"
#include "support/frame_pump.h"
#include "support/game_server/stand_in_game_server.h"
#include "support/root_server/stand_in_root_server.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/label.h"
#include "ui/rect_transform.h"

namespace Vellgard::e2e {

// The client program's own scenes and services against the stand-in root server and the
// stand-in game server with bots, all on loopback in this process, drawn under SDL's dummy
// driver. The player's taps, clicks and keys go through the engine's input queue.
class MatchRoad : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30;
  static constexpr const char* kRoomKey = "end-to-end room key";

  explicit MatchRoad(int width = 720, int height = 1280)
      : width_(width), height_(height), window_(support::ScreenshotWindow(width, height)) {}

  void SetUp() override {
    engine::Screen::SetSize(width_, height_);
    setenv("VELLGARD_SETTINGS_DB", (SettingsDir().Path() / "settings.db").c_str(), 0);
    platform::StoredSettings::Default().DeleteAll();
    for (auto* tier :
         {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->ResetConnection();
    GameServicesManager::SetService(std::make_shared<platform::DesktopGameService>());
    GetExternalIPAddress::IP.clear();
    ConnectionToGameServer::RegisterListeners();
    // A fresh start has left no match; an earlier test's last one must not skip the login.
    ClientRequestsMasterServer::EnterGame();

    testsupport::StandInGameServer::Options options;
    options.Tickets.emplace(kRoomKey);
    options.Seed = 11;
    game = std::make_unique<testsupport::StandInGameServer>(std::move(options));
    root = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    root->ServeGameServer(game->Port(), support::RoomTicket(kRoomKey));

    MapScenes::Register(std::filesystem::path(VELLGARD_SOURCE_DIR) / "content");
    ClientSceneOptions scene;
    scene.rootAddressLookupUrl = root->LookupUrl();
    scene.rootPort = root->Port();
    scene.publicAddressUrl = root->EchoUrl();
    ClientScene::Register(scene);
    engine::SceneManager::LoadScene(ClientScene::kName);
  }

  void TearDown() override {
    ConnectionToGameServer::DisconnectGameServer();
    for (auto* tier :
         {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->Connection->Disconnect();
    engine.Step(kFrame);
    root.reset();
    game.reset();
    CharacterScreen::Reset();
    LoadingOverlay::Reset();
    MatchInterfaceService::Unregister();
    GameServicesManager::SetService(nullptr);
  }

  // Steps the client, and the game server while one runs, a frame at a time until done
  // holds, for at most `seconds` of real time.
  bool Pump(const std::function<bool()>& done, double seconds = 10) {
    return support::PumpUntil(
        [&] {
          engine.Step(kFrame);
          if (game) game->Step();
        },
        done, seconds, std::chrono::microseconds(300));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Pump([] { return true; });
  }

  // The world under the interface: the match through its camera, or in the menu the body that
  // the character preview's camera draws.
  void Screenshot(const std::string& file) {
    EXPECT_TRUE(support::WorldScreenshot(window_->renderer(), file));
  }

  static replication::Entity* OwnPlayer() { return support::ControlledPlayer(); }
  // Whether the client's simulated body of the own player stands within `tolerance` of x.
  static bool OwnBodyNearX(float x, float tolerance) {
    auto* own = OwnPlayer();
    if (own == nullptr) return false;
    auto& object = static_cast<replication::EngineEntityObject&>(own->Object());
    return std::fabs(object.GameObject()->transform().GetChild(0).position().x - x) < tolerance;
  }
  testsupport::MatchRules::Fighter* OwnFighter() {
    for (const auto& f : game->Rules().Fighters())
      if (!f.Bot) return game->Rules().Find(f.Id);
    return nullptr;
  }

  // Privacy gate and the automatic login.
  void PassGateAndLogIn() {
    ASSERT_TRUE(
        Pump([] { return PrivacyPolicy::Instance() != nullptr && PrivacyPolicy::Instance()->IsVisible(); }));
    PrivacyPolicy::Instance()->acceptButton->Press();
    ASSERT_TRUE(Pump([] {
      auto* account = PlayerAccount::Instance().Get();
      return account && account->PlayerData() && DynamicZull::Root().Client->Auth->IsLoggedIn();
    })) << "no login; key exchanges "
        << root->KeyExchanges() << ", logins " << root->Logins().size() << ", connected "
        << DynamicZull::Root().Connection->IsConnected();
  }

  // The middle of a widget in screen pixels, as the mouse reports it.
  static engine::Vector2 ScreenCentre(const engine::GameObject& widget) {
    const auto* rect = widget.GetComponent<ui::RectTransform>();
    const ui::Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    if (canvas == nullptr) return {-1, -1};
    return rect->WorldRect().center() * canvas->scaleFactor();
  }

  // The widget is the topmost target at its middle, so a tap there reaches it.
  static bool Tappable(const engine::GameObject& widget) {
    const engine::GameObject* hit = ui::EventSystem::Hit(ScreenCentre(widget));
    return hit != nullptr && (hit == &widget || hit->transform().IsChildOf(widget.transform()));
  }

  // A press and release of the mouse at the middle of a widget, which must be the topmost
  // target there.
  void Tap(const engine::GameObject& widget) {
    const engine::GameObject* hit = ui::EventSystem::Hit(ScreenCentre(widget));
    ASSERT_TRUE(Tappable(widget)) << widget.name() << " is covered by "
                                  << (hit != nullptr ? hit->name() : "nothing") << OverlayText();
    engine::Input::QueueMouseMove(ScreenCentre(widget));
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    engine::Input::QueueMouseButton(0, false);
    Frames(1);
  }

  // The overlay's text while it is up; empty when hidden.
  static std::string OverlayMessage() {
    auto* overlay = LoadingManager::Instance().Get();
    return overlay != nullptr && overlay->IsShown() && overlay->text ? overlay->text->text() : std::string();
  }
  // What the loading overlay says, when it shows, for a failure's message.
  static std::string OverlayText() {
    const std::string message = OverlayMessage();
    return message.empty() ? "" : " (the overlay says \"" + message + "\")";
  }

  // A player waits until a button shows and nothing lies over it: a request's overlay may
  // still cover it for a moment on a loaded machine.
  bool WaitUntilTappable(const std::function<ui::Button*()>& button, double seconds = 20) {
    return Pump(
        [&] {
          ui::Button* shown = button();
          return shown != nullptr && shown->gameObject().activeInHierarchy() && Tappable(shown->gameObject());
        },
        seconds);
  }

  // The main menu's fight button, then waits for control of the own player.
  void Fight() {
    ASSERT_NO_FATAL_FAILURE(DismissCrossPromotion());
    auto fight = [] {
      auto* menu = MainMenu::Instance().Get();
      return menu != nullptr ? menu->fightButton.Get() : nullptr;
    };
    ASSERT_TRUE(WaitUntilTappable(fight)) << "no fight button" << OverlayText();
    ASSERT_NO_FATAL_FAILURE(Tap(fight()->gameObject()));
    // The first fight of a player opens the rules of the match first.
    Frames(2);
    if (auto* rules = engine::FindObjectOfType<ValhallaInstructions>()) {
      ASSERT_NO_FATAL_FAILURE(Tap(rules->acceptButton->gameObject()));
    }
    ASSERT_TRUE(Pump([] { return OwnPlayer() != nullptr; }, 20))
        << "no controlled player; room requests " << root->GameServerRequests().size() << ", scene "
        << engine::SceneManager::ActiveSceneName() << OverlayText();
  }

  // The bots finish the player once it is weak: the nearest is put beside it.
  void DieToABot() {
    auto* me = OwnFighter();
    ASSERT_NE(me, nullptr);
    game->Rules().HoldBots(false);
    me->HP = 5;
    for (const auto& f : game->Rules().Fighters()) {
      if (f.Bot && f.Alive) {
        game->Rules().Find(f.Id)->Position = me->Position + engine::Vector2(0.9F, 0.0F);
        break;
      }
    }
    ASSERT_TRUE(Pump([&] { return OwnPlayer() == nullptr && ClientScreens::Get().DeathScreenVisible(); }, 30))
        << "not killed";
  }

  // The death screen's button, once it shows.
  void BackToTheMenu() {
    auto button = [] {
      auto* screen = DyingManager::Instance().Get();
      return screen != nullptr ? screen->continueButton.Get() : nullptr;
    };
    ASSERT_TRUE(WaitUntilTappable(button)) << "no button to tap on the death screen" << OverlayText();
    ASSERT_NO_FATAL_FAILURE(Tap(button()->gameObject()));
    ASSERT_TRUE(Pump(
        [&] {
          return engine::SceneManager::ActiveSceneName() == ClientScene::kName &&
                 ConnectionToGameServer::Runtime() == nullptr && OwnFighter() == nullptr &&
                 ConnectionToGameServer::Instance().Get() != nullptr;
        },
        20))
        << "not back in the menu" << OverlayText();
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(DismissCrossPromotion());
  }

  // Every few deaths a cross-promotion clip shows over the menu: a player watches it to its
  // end and continues.
  void DismissCrossPromotion() {
    auto* shown = engine::FindObjectOfType<YorrinAds>();
    if (shown == nullptr) return;
    engine::Ref<YorrinAds> ad(shown);
    ASSERT_TRUE(WaitUntilTappable([&] { return ad ? ad->continueButton.Get() : nullptr; }, 30))
        << "the cross-promotion never offers to continue";
    ASSERT_NO_FATAL_FAILURE(Tap(ad->continueButton->gameObject()));
    ASSERT_TRUE(Pump([&] { return engine::FindObjectOfType<YorrinAds>() == nullptr; }))
        << "the cross-promotion stayed";
  }

  // The settings store keeps its file for the whole run; each test starts it empty.
  static support::TempDir& SettingsDir() {
    static support::TempDir dir;
    return dir;
  }

  engine::Engine engine;
  int width_;
  int height_;
  std::unique_ptr<engine::sdl::SdlWindow> window_;
  std::unique_ptr<testsupport::StandInGameServer> game;
  std::unique_ptr<support::StandInRootServer> root;
};

}  // namespace Vellgard::e2e
