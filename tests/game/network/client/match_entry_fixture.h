/*
 * Drives the real client code through login, room request and match entry inside one process, with
 * recorders in place of the screen and the match world. SetUp installs the recorders as global
 * services, starts the game server, prepares the root server's replies and loads the "Client"
 * scene. Pump then advances the engine, the game server and an optional second player together, so
 * nothing moves on the network unless a test pumps. Tests act through requests and read the
 * outcome from the overlay, the match recorder, the console capture and the two servers. TearDown
 * closes the connections before it takes the global services away again.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "game/network/client/client_requests_game_server.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/client/connection_to_game_server.h"
#include "game/network/client/game_room_connector.h"
#include "game/network/client/session_match_exit.h"
#include "game/network/game_server/collectable_list_packet.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/master_server_generic/authentication_manager.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_client_screens.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_match_exit.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_match_world.h"
#include "platform/config.h"
#include "platform/stored_settings.h"
#include "replication/client.h"
#include "replication/networked_behaviour.h"
#include "schema/player_data_token.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_scenes.h"
#include "support/console_capture.h"
#include "support/frame_pump.h"
#include "support/game_server/test_game_server.h"
#include "support/root_server/stand_in_root_server.h"
#include "support/temp_dir.h"

namespace Vellgard::match_entry {

// Every overlay change, as "text [label]" (label only with a retry action) or "hide".
class RecordingOverlay final : public ILoadingOverlay {
 public:
  // Builds the recorded text before retry is moved from, since the test on retry would no longer
  // be reliable afterwards. An empty retry leaves a plain text and clears the earlier button.
  void Show(const std::string& text, const std::string& label, std::function<void()> retry) override {
    shown.push_back(retry ? text + " [" + label + "]" : text);
    action = std::move(retry);
  }
  void Hide() override {
    shown.push_back("hide");
    action = nullptr;
  }
  // Gives an empty string while nothing has been recorded, so callers need no check of their own.
  std::string Last() const { return shown.empty() ? std::string() : shown.back(); }
  // Presses the retry button.
  void Press() {
    // Runs a copy, because the action may call Show or Hide, and both assign to action while it
    // would still be executing.
    auto run = action;
    // A failed ASSERT returns from Press only; the calling test carries on unless it checks for
    // fatal failures.
    ASSERT_TRUE(run) << "no button on the overlay";
    run();
  }

  std::vector<std::string> shown;
  std::function<void()> action;
};

// The match's receivers of the command channel.
class RecordingMatch final : public IMatchWorld, public IMatchInterface {
 public:
  void DisableCamera() override {}
  void EnableZoomOut(bool, const engine::Vector3&, float) override {}
  void ResetClientSectors() override {}
  void LoadSector(const CollectableListPacket& sector) override {
    // Records the item count, not the items: sector 2,-1 with two items becomes "sector 2,-1 with
    // 2".
    calls.push_back("sector " + std::to_string(sector.Sector_X) + "," + std::to_string(sector.Sector_Y) +
                    " with " + std::to_string(sector.Items.size()));
  }
  void DestroyAllCollectables() override {}
  void DestroyAllCorpses() override {}
  void ResetLeaderBoard() override {}
  void ResetLogUI() override {}
  void ResetQuestHelper() override {}
  void ClearStatusText() override {}
  void HideDeathScreen() override {}
  void SetDeathSummary(const DeathSummaryPacket& summary) override {
    calls.push_back("death after " + std::to_string(summary.DeathTime) + " by " + summary.AttackerName);
  }
  void AddLog(const std::string& pl1, const std::string& pl2, GameLogType type) override {
    // The type goes in as its number, so GameLogType::Death ends the entry with "/1".
    calls.push_back("log " + pl1 + "/" + pl2 + "/" + std::to_string(static_cast<int>(type)));
  }

  // One list serves both interfaces, so it also keeps the order between world and interface calls.
  // The methods with empty bodies leave no trace here.
  std::vector<std::string> calls;
};

// Answers the client's questions about screens without any real ones: the inventory exists, and
// the death screen is up when a test sets the flag.
class Screens final : public IClientScreens {
 public:
  bool InventoryExists() const override { return true; }
  bool DeathScreenVisible() const override { return deathScreen; }
  bool deathScreen = false;
};

// Stands in for the replication component of the player object.
class PlayerEntityMarker : public replication::NetworkedBehaviour {};

// Another player's client on the same game server, with bare entity objects.
struct OtherPlayer {
  explicit OtherPlayer(const replication::Endpoint& server) {
    runtime.SetSceneTable(ReplicationScenes::Table());
    // Reports the scene as loaded at once, since this client has no engine scene to build. The
    // lambda holds this, so the object must stay at its address; the fixture keeps it behind a
    // unique_ptr.
    runtime.SetSceneLoader([this](const std::string&) { runtime.SceneLoadDone(); });
    // Registered under the server entity id, because that is the template id the entities arrive
    // with.
    runtime.Templates().Register(ReplicationEntityIds::PlayerControllerServerEntity,
                                 [](replication::Vector3, replication::Quaternion) {
                                   return std::make_unique<replication::BasicEntityObject>();
                                 });
    runtime.Start();
    // The id and the one-time word must pass the token check set in SetUp, which wants 24
    // characters and kOneTime.
    runtime.Connect(
        server, std::make_unique<PlayerDataToken>("Second Viking", "aaaaaaaaaaaaaaaaaaaaaaaa", "one-time"));
  }
  replication::Client runtime;
};

// The client from the logged-in menu to the match and back, over real loopback sockets: the
// stand-in root server (key exchange, login, game-server request, room access) and the test
// game server over the replication layer, stepped with the engine in 1/30 s frames.
class MatchEntry : public testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 30;
  // Shared by the room key reply and the game server's token check, so the two must change
  // together.
  static constexpr const char* kOneTime = "one-time";
  static constexpr std::int32_t kRoom = 7;

  void SetUp() override {
    // The last argument 0 keeps a value already present in the environment. DeleteAll below then
    // empties whichever database is in use.
    setenv("VELLGARD_SETTINGS_DB", (settingsDir.Path() / "settings.db").c_str(), 0);
    platform::StoredSettings::Default().DeleteAll();
    // The root connection is reached through a static accessor and outlives a single fixture, so
    // it is reset before each test.
    DynamicZull::Root().ResetConnection();
    engine::Console::SetEnabled(true);
    LoadingOverlay::Set(overlay);
    // The same recorder serves as world and as interface.
    MatchWorld::Set(match);
    MatchInterface::Set(match);
    ClientScreens::Set(screens);
    MatchExit::Set(std::make_shared<SessionMatchExit>());
    ConnectionToGameServer::RegisterListeners();

    // An empty optional admits the player, a string refuses with that reason. The null test has to
    // come first, as the later ones read the token.
    gameServer.SetTokenCheck([](const PlayerDataToken* token) -> std::optional<std::string> {
      if (token == nullptr || token->OneTimeToken != kOneTime || token->UserID.size() != 24)
        return "Invalid token";
      return std::nullopt;
    });
    // Comes before StandInReplies, which copies the server's port into the room access reply.
    gameServer.Start();
    StandInReplies();

    engine::SceneManager::Register("Valhalla", [] {});
    // Runs at each load of the scene, so a return to the menu gets fresh objects. It reads
    // playerPrefab and connectTimeoutMs at that moment, which is why LoadScene comes after the
    // prefab has been made.
    engine::SceneManager::Register("Client", [this] {
      engine::GameObject::Create("Game Room Connector").AddComponent<GameRoomConnector>();
      auto& connection =
          engine::GameObject::Create("Connection To Game Server").AddComponent<ConnectionToGameServer>();
      connection.settings.ConnectTimeoutMs = connectTimeoutMs;
      // Configured otherwise than the match client runs.
      connection.settings.FrameRate = 20;
      connection.settings.CommandDejitterDelay = 4;
      // Keyed by the client entity id, although announced entities carry the server one; the
      // socket test checks that those still become clones of this prefab.
      connection.prefabs = {{ReplicationEntityIds::PlayerControllerClientEntity, playerPrefab}};
    });

    auto& prefab = engine::GameObject::Create("ClientPlayer");
    prefab.AddComponent<PlayerEntityMarker>().SetEnabled(false);
    engine::GameObject::Create("Body", &prefab.transform()).SetActive(false);
    // The template itself stays inactive and is kept across scene loads, so it is still there to
    // be cloned after the change to Valhalla.
    prefab.SetActive(false);
    engine::KeepAcrossScenes(prefab);
    playerPrefab = engine::Ref<engine::GameObject>(&prefab);

    auto& persistent = engine::GameObject::Create("Persistent");
    // Stays inactive until the components are added and the root server's address is set, so that
    // none of them starts half wired.
    persistent.SetActive(false);
    auto& tier = persistent.AddComponent<DynamicConnectionToMaster>();
    tier.lookupUrl = root.LookupUrl();
    tier.rootMasterServerPort = root.Port();
    persistent.AddComponent<AuthenticationManager>();
    persistent.AddComponent<ClientRequestsMasterServer>();
    persistent.AddComponent<PlayerAccount>();
    requests = engine::Ref<ClientRequestsGameServer>(&persistent.AddComponent<ClientRequestsGameServer>());
    persistent.SetActive(true);
    engine::KeepAcrossScenes(persistent);

    engine::SceneManager::LoadScene("Client");
    // Gives the engine one frame to work on the scene load before the test body starts.
    engine.Step(kFrame);
  }

  // Also has to cope with a test that stopped early, hence the null check on the account. The
  // connections end and one more frame runs while the recorders are still installed, because
  // either may still call them.
  void TearDown() override {
    if (auto* account = PlayerAccount::Instance().Get()) account->SetIsInGame(false);
    ConnectionToGameServer::DisconnectGameServer();
    other.reset();
    DynamicZull::Root().Connection->Disconnect();
    engine.Step(kFrame);
    LoadingOverlay::Reset();
    MatchWorld::Reset();
    MatchInterface::Reset();
    ClientScreens::Reset();
    MatchExit::Reset();
  }

  // A room key for Valhalla and access to the test game server's room.
  void StandInReplies() {
    support::StandInRootServer::GameServerReply reply;
    // The scene id decides which map the client requests and loads.
    reply.Key.SceneID = static_cast<std::int32_t>(SCENE_IDS::Valhalla);
    reply.Key.Token = kOneTime;
    reply.Key.RoomID = kRoom;
    reply.Key.SecretKey = "room secret";
    root.SetGameServerReply(reply);
    support::StandInRootServer::RoomAccessReply access;
    access.Access.RoomIp = "127.0.0.1";
    access.Access.RoomPort = gameServer.Port();
    // Differs from the room key's token, and the game server accepts kOneTime alone. Entry
    // therefore succeeds only if the client presents the token from the room key.
    access.Access.Token = "not the one-time token";
    access.Access.RoomId = kRoom;
    root.SetRoomAccessReply(access);
  }

  // Steps engine and game server in frames of `frame` game seconds until done holds, for at
  // most `seconds` of real time.
  bool Pump(const std::function<bool()>& done, double seconds = 10, double frame = kFrame) {
    return support::PumpUntil(
        [&] {
          engine.Step(frame);
          gameServer.Step();
          // The second player exists only after a test has created it, and is stepped from then
          // on.
          if (other) other->runtime.Step();
        },
        done, seconds, std::chrono::milliseconds(1));
  }

  // Waits for both the player data and the authenticated state, as later steps need the two. Call
  // it inside ASSERT_NO_FATAL_FAILURE, since a failure here returns from this method only. The
  // overlay record is cleared at the end, so tests see just what follows the login.
  void LogIn() {
    ClientRequestsMasterServer::Instance()->ConnectToRoot();
    ASSERT_TRUE(Pump([] {
      auto* account = PlayerAccount::Instance().Get();
      return account && account->PlayerData() && DynamicZull::Root().Client->Auth->IsLoggedIn();
    })) << "no login; key exchanges "
        << root.KeyExchanges() << ", logins " << root.Logins().size();
    overlay->shown.clear();
  }

  // Compares the whole last entry, including a label such as " [Retry]". A text replaced within
  // one step is missed here but remains in shown.
  bool OverlayShows(const std::string& text, double seconds = 10, double frame = kFrame) {
    return Pump([&] { return overlay->Last() == text; }, seconds, frame);
  }

  // The kind must match exactly, the text may be any part of the line.
  bool Logged(engine::Console::Kind kind, const std::string& text) const {
    for (const auto& line : console.lines)
      if (line.kind == kind && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<RecordingOverlay> overlay = std::make_shared<RecordingOverlay>();
  std::shared_ptr<RecordingMatch> match = std::make_shared<RecordingMatch>();
  std::shared_ptr<Screens> screens = std::make_shared<Screens>();
  support::TempDir settingsDir;
  vellgard_test::ConsoleCapture console;
  // The root server's sockets step in this engine's world, so it comes first.
  engine::Engine engine;
  testsupport::TestGameServer gameServer;
  support::StandInRootServer root{platform::Config::Default().AesSalt()};
  std::unique_ptr<OtherPlayer> other;
  // Read when the "Client" scene loads. SetUp has already loaded it once, so a change in a test
  // body takes effect at the next load.
  std::uint32_t connectTimeoutMs = 5000;
  engine::Ref<engine::GameObject> playerPrefab;
  engine::Ref<ClientRequestsGameServer> requests;
};

}  // namespace Vellgard::match_entry
