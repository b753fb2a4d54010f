#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "game/client/client_scene.h"
#include "game/client/privacy_policy.h"
#include "game/get_external_ip_address.h"
#include "game/mobile/game_services_manager.h"
#include "game/network/client/client_requests_game_server.h"
#include "game/network/client/connection_to_game_server.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_match_interface.h"
#include "platform/config.h"
#include "platform/game_service_desktop.h"
#include "platform/stored_settings.h"
#include "replication/client.h"
#include "replication/networked_behaviour.h"
#include "schema/controller_command.h"
#include "schema/replication_entity_ids.h"
#include "support/game_server/stand_in_game_server.h"
#include "support/root_server/stand_in_root_server.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace Vellgard::e2e {

// The local player's controller until the match core lands: each simulation frame one
// command from the arrow keys and Space of the engine's input, as a player's keys make it;
// corrections place the object where the server put the player.
class KeyPilot : public replication::NetworkedBehaviour {
 public:
  void SimulateController() override {
    using engine::Input;
    using engine::KeyCode;
    auto command = ControllerCommand::Create();
    const float x = (Input::GetKey(KeyCode::RightArrow) ? 1.0F : 0.0F) -
                    (Input::GetKey(KeyCode::LeftArrow) ? 1.0F : 0.0F);
    const float y =
        (Input::GetKey(KeyCode::UpArrow) ? 1.0F : 0.0F) - (Input::GetKey(KeyCode::DownArrow) ? 1.0F : 0.0F);
    command->Input().SetMouseDirection({x, y, 0.0F});
    command->Input().SetIsMoving(x != 0.0F || y != 0.0F);
    command->Input().SetLeftButton(Input::GetKey(KeyCode::Space));
    GetEntity().QueueInput(std::move(command));
  }
  void ExecuteCommand(replication::Command& command, bool resetState) override {
    if (!resetState) return;
    const auto p = static_cast<ControllerCommand&>(command).Result().MainPosition();
    gameObject().transform().SetPosition({p.x, p.y, 0.0F});
  }
};

// The death summaries and kill lines that reach the match's interface.
class MatchInterfaceProbe final : public IMatchInterface {
 public:
  void ResetLeaderBoard() override {}
  void ResetLogUI() override {}
  void ResetQuestHelper() override {}
  void ClearStatusText() override {}
  void HideDeathScreen() override {}
  void SetDeathSummary(const DeathSummaryPacket& summary) override { deaths.push_back(summary); }
  void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) override {
    if (type == GameLogType::Death) kills.push_back(pl1 + " killed " + pl2);
  }
  std::vector<DeathSummaryPacket> deaths;
  std::vector<std::string> kills;
};

// The client program's own scenes and services against the stand-in root server and the
// stand-in game server with bots, all on loopback in this process, drawn under SDL's dummy
// driver. The menu's fight button, the touch controls and the death screen's button are
// driven through the calls they make until those screens land.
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
    MatchInterface::Set(match);
    ConnectionToGameServer::RegisterListeners();

    testsupport::StandInGameServer::Options options;
    options.Tickets.emplace(kRoomKey);
    options.Seed = 11;
    game = std::make_unique<testsupport::StandInGameServer>(std::move(options));
    root = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    root->ServeGameServer(game->Port(), support::RoomTicket(kRoomKey));

    auto& prefab = engine::GameObject::Create("ClientPlayer");
    prefab.AddComponent<KeyPilot>().SetEnabled(false);
    prefab.SetActive(false);
    engine::KeepAcrossScenes(prefab);
    pilot_ = engine::Ref<engine::GameObject>(&prefab);

    // The map itself comes with the match world; until then the match plays in an empty scene.
    if (!engine::SceneManager::IsRegistered("Valhalla")) engine::SceneManager::Register("Valhalla", [] {});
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
    MatchInterface::Reset();
    GameServicesManager::SetService(nullptr);
  }

  // Steps the client and the game server a frame at a time until done holds, for at most
  // `seconds` of real time.
  bool Pump(const std::function<bool()>& done, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      engine.Step(kFrame);
      game->Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Pump([] { return true; });
  }

  void Screenshot(const std::string& file) { EXPECT_TRUE(support::Screenshot(window_->renderer(), file)); }

  static replication::Entity* OwnPlayer() {
    auto client = ConnectionToGameServer::Runtime();
    if (!client) return nullptr;
    for (auto* entity : client->Entities())
      if (entity->TemplateId() == ReplicationEntityIds::PlayerControllerServerEntity && entity->HasControl())
        return entity;
    return nullptr;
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

  // What the fight button does, then waits for control of the own player.
  void Fight() {
    auto connection = ConnectionToGameServer::Instance();
    ASSERT_NE(connection.Get(), nullptr);
    connection->prefabs = {{ReplicationEntityIds::PlayerControllerClientEntity, pilot_}};
    ClientRequestsGameServer::Instance()->RequestRooms();
    ASSERT_TRUE(Pump([] { return OwnPlayer() != nullptr; })) << "no controlled player";
  }

  // The bots finish the player once it is weak: the nearest is put beside it.
  void DieToABot() {
    auto* me = OwnFighter();
    ASSERT_NE(me, nullptr);
    me->HP = 5;
    for (const auto& f : game->Rules().Fighters()) {
      if (f.Bot && f.Alive) {
        game->Rules().Find(f.Id)->Position = me->Position + engine::Vector2(0.9F, 0.0F);
        break;
      }
    }
    const size_t before = match->deaths.size();
    ASSERT_TRUE(Pump([&] { return match->deaths.size() > before && OwnPlayer() == nullptr; }, 20))
        << "not killed";
  }

  // What the death screen's button does.
  void BackToTheMenu() {
    PlayerAccount::Instance()->RestartGame();
    ASSERT_TRUE(Pump([&] {
      return engine::SceneManager::ActiveSceneName() == ClientScene::kName &&
             ConnectionToGameServer::Runtime() == nullptr && OwnFighter() == nullptr &&
             ConnectionToGameServer::Instance().Get() != nullptr;
    })) << "not back in the menu";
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
  std::shared_ptr<MatchInterfaceProbe> match = std::make_shared<MatchInterfaceProbe>();
  engine::Ref<engine::GameObject> pilot_;
};

}  // namespace Vellgard::e2e
