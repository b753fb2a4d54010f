/*
 * Assembles the menu scene in code. Register stores a builder under the scene's name; each load
 * runs Build, which makes the menu templates and services, the connection objects and a starter
 * object. Activating the starter lets its initializer call BuildPersistentObjects when no loading
 * overlay exists yet, so later loads reuse the first load's objects. The persistent root and the
 * starter are both assembled while inactive and activated last, so their components find their
 * fields filled in when their start-up methods run.
 */
#include "game/client/client_scene.h"

#include <memory>
#include <utility>

#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "game/ads/ads_objects.h"
#include "game/audio/audio_manager.h"
#include "game/audio/recording_sound_output.h"
#include "game/audio/sdl_sound_output.h"
#include "game/client/analytics_manager.h"
#include "game/client/client_persistent_object_initializer.h"
#include "game/client/client_starter.h"
#include "game/client/current_client_version.h"
#include "game/client/social_sdk_manager.h"
#include "game/client/store_and_rating_start_up.h"
#include "game/game_settings/animation_registry.h"
#include "game/game_settings/blueprint_importer.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/sprite_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/game_settings/visual_effect_registry.h"
#include "game/get_external_ip_address.h"
#include "game/maps/match_prefabs.h"
#include "game/mobile/game_services_manager.h"
#include "game/mobile/notification_manager.h"
#include "game/network/client/client_requests_game_server.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/client/connection_to_game_server.h"
#include "game/network/client/game_room_connector.h"
#include "game/network/client/session_match_exit.h"
#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/network/player_account.h"
#include "game/system/persistent_objects.h"
#include "game/ui/hub_screens_service.h"
#include "game/ui/loading_overlay_service.h"
#include "game/ui/menu_services.h"
#include "game/ui/menu_templates.h"
#include "game/ui/shared_panels.h"
#include "platform/analytics_service_desktop.h"
#include "platform/config.h"
#include "platform/social_sdk_desktop.h"
#include "tessel/networking/b_timer.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/widget_builder.h"

namespace Vellgard {

namespace {

void BuildPersistentObjects(const ClientSceneOptions& options) {
  auto& root = engine::GameObject::Create("Client Persistent Objects");
  // Kept inactive until the last line: several components get their settings only after
  // AddComponent, for example AnalyticsManager, whose Setup must precede its Start.
  root.SetActive(false);
  root.AddComponent<PersistentObjects>().id = "client";
  SharedPanels::Build(&root);
  auto& connection = root.AddComponent<DynamicConnectionToMaster>();
  // An option that is unset leaves the component's own default in place.
  if (options.rootAddressLookupUrl) connection.lookupUrl = *options.rootAddressLookupUrl;
  if (options.rootPort) connection.rootMasterServerPort = *options.rootPort;
  root.AddComponent<AuthenticationManager>();
  root.AddComponent<ClientRequestsMasterServer>();
  root.AddComponent<PlayerAccount>();
  // The content registries, each filled from the content files when it starts.
  root.AddComponent<BlueprintImporter>();
  root.AddComponent<ItemRegistry>();
  root.AddComponent<AnimationRegistry>();
  root.AddComponent<VisualEffectRegistry>();
  root.AddComponent<SpriteRegistry>();
  root.AddComponent<ChallengeRegistry>();
  root.AddComponent<TreasureRegistry>();
  root.AddComponent<ClientRequestsGameServer>();
  root.AddComponent<GameServicesManager>();
  auto& address = root.AddComponent<GetExternalIPAddress>();
  if (options.publicAddressUrl) address.pageUrl = *options.publicAddressUrl;
  std::shared_ptr<ISoundOutput> sound;
  // A headless run records its sounds and is not given the clip folder; both outputs reach
  // AudioManager through the same interface.
  if (platform::Config::Headless()) {
    sound = std::make_shared<RecordingSoundOutput>();
  } else {
    sound = std::make_shared<SdlSoundOutput>(options.soundFolder);
  }
  root.AddComponent<AudioManager>().Setup(std::move(sound), AudioClips::Default());
  // The poster wraps BTimer, so an action the service hands over from another thread runs on the
  // main thread.
  root.AddComponent<AnalyticsManager>().Setup(
      std::make_shared<platform::DesktopAnalyticsService>(), [](std::function<void()> action) {
        Tessel::Networking::BTimer::ExecuteOnMainThread(std::move(action));
      });
  root.AddComponent<NotificationManager>();
  // The desktop SDK has nothing to start: its initialisation completes on the next frame.
  auto social = std::make_shared<platform::DesktopSocialSdk>();
  // Set before the component is added, so the manager has its SDK whatever it does on start-up.
  SocialSdkManager::SetSdk(social);
  root.AddComponent<SocialSdkManager>();
  // The queued action holds its own shared_ptr, so the SDK stays alive until Complete has been
  // called, whatever the manager does with its copy.
  Tessel::Networking::BTimer::ExecuteOnMainThread([social] { social->Complete(); });
  AddPurchaseManager(root);
  BuildAdsObjects(root);
  auto& version = root.AddComponent<CurrentClientVersion>();
  // Above the loading overlay's cover and the privacy gate's dimming, so it stays readable
  // while the client starts and connects; below the exit dialog. It takes no input.
  auto& canvas = ui::CreateUiObject("Version Canvas", &root);
  canvas.AddComponent<ui::Canvas>().sortingOrder = SharedPanels::kVersionSortingOrder;
  // The text is empty for now; CurrentClientVersion fills it through versionText when it starts.
  auto& label = ui::build::Text("Version", canvas, ui::Placement::At({0.5f, 0}, {0, 24}, {600, 44}), "", 28,
                                ui::Color::White());
  label.raycastTarget = false;
  version.versionText = engine::Ref<ui::Label>(&label);
  LoadingOverlay::Set(std::make_shared<LoadingOverlayService>());
  MatchExit::Set(std::make_shared<SessionMatchExit>());
  root.SetActive(true);
}

}  // namespace

void ClientScene::Register(ClientSceneOptions options) {
  // The options are moved into the stored closure, so each load builds from the same copy after
  // Register's caller has gone.
  engine::SceneManager::Register(kName, [options = std::move(options)] { Build(options); });
}

void ClientScene::Build(const ClientSceneOptions& options) {
  // Built first, because the hub screens and the replacement character screen both take parts from
  // it.
  const MenuTemplates menu = MenuTemplates::Build();
  MenuServices::Register();
  HubScreensService::Install(menu);
  if (options.characterScreen) CharacterScreen::Set(options.characterScreen(menu.playerButton->nameText));

  // The package's dialog window, through which a failed room access is shown; it belongs to
  // the scene because the package's event channel drops its listeners when a scene unloads.
  Tessel::MasterServer::ZullUiTemplate::Build();
  engine::GameObject::Create("Game Room Connector").AddComponent<GameRoomConnector>();
  engine::GameObject::Create("Connection To Game Server").AddComponent<ConnectionToGameServer>().prefabs =
      MatchPrefabs::Get();

  auto& starter = engine::GameObject::Create("Client Starter");
  // Awake reads persistentObjectsTemplate, which is assigned after AddComponent; on an active
  // object it could run while the template is still empty.
  starter.SetActive(false);
  // Captures the options by value, as the callable is kept in the component and may be called
  // after the reference passed to Build has ended.
  starter.AddComponent<ClientPersistentObjectInitializer>().persistentObjectsTemplate = [options] {
    BuildPersistentObjects(options);
  };
  SetRatingDialogTemplate(starter.AddComponent<ClientStarter>());
  starter.SetActive(true);
}

}  // namespace Vellgard
