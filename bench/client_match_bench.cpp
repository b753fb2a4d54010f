/*
 * Plays a whole match with the real client scenes against local root and game servers and reports
 * the cost of a client frame. ClientMatch builds both servers and the engine, passes the privacy
 * gate, the login and the menu by pressing their buttons, and then runs client and server in turn
 * on one thread. The benchmark feeds key presses into that loop and gathers CPU times and memory
 * use. Much of the state is static to the process, so the destructor resets it in a set order.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/key_code.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "engine/sprite.h"
#include "game/client/client_scene.h"
#include "game/client/privacy_policy.h"
#include "game/get_external_ip_address.h"
#include "game/maps/map_scenes.h"
#include "game/mobile/game_services_manager.h"
#include "game/network/client/connection_to_game_server.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/main_menu.h"
#include "game/ui/match/match_interface_service.h"
#include "game/ui/valhalla_instructions.h"
#include "platform/config.h"
#include "platform/game_service_desktop.h"
#include "platform/stored_settings.h"
#include "replication/client.h"
#include "schema/replication_entity_ids.h"
#include "support/controlled_player.h"
#include "support/frame_pump.h"
#include "support/game_server/stand_in_game_server.h"
#include "support/room_ticket.h"
#include "support/root_server/stand_in_root_server.h"
#include "support/temp_dir.h"
#include "ui/sdl_graphics.h"

namespace {

using namespace Vellgard;

constexpr double kFrame = 1.0 / 30;
// Goes both into the game server's accepted tickets and into the ticket that the root server hands
// to the client; the two have to agree.
constexpr const char* kRoomKey = "bench room key";

// This clock advances only while the calling thread runs, so sleeping and the work of other
// threads are not counted.
double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The line looks like "VmRSS:  204800 kB". Skipping its first six characters leaves the number,
// which stod reads up to the unit, and 204800 / 1024 gives 200 MiB. Without such a line the result
// is 0.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Nearest-rank percentile for p above 0, sorted on its own copy. With 900 values, p = 0.5 gives
// ceil(450) - 1 = 449, the 450th smallest, and p = 1.0 gives index 899, the largest.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
  return values[std::min(at, values.size() - 1)];
}

// The client program's scenes in a window of SDL's dummy driver with the software renderer,
// the world and the canvases drawn every frame, against the stand-in root server and the
// stand-in game server with bots in this process, all on loopback.
class ClientMatch {
 public:
  explicit ClientMatch(int bots) {
    // The environment is set before the SDL backend is made and before the stored settings are
    // first used here, so that both find these values.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VELLGARD_SETTINGS_DB", (settings_ / "settings.db").c_str(), 1);
    const std::filesystem::path content = std::filesystem::path(VELLGARD_SOURCE_DIR) / "content";
    engine::sdl::WindowSettings window;
    window.width = 720;
    window.height = 1280;
    window.preferSoftwareRenderer = true;
    window.artFolder = (content / "art").string();
    engine::Sprite::SetArtFolder(window.artFolder);
    auto sdl = std::make_unique<engine::sdl::SdlBackend>(window, (content / "sounds").string());
    ui::DrawCanvasesOn(*sdl);
    engine_ = std::make_unique<engine::Engine>(std::move(sdl));
    platform::StoredSettings::Default().DeleteAll();
    GameServicesManager::SetService(std::make_shared<platform::DesktopGameService>());
    // Shared by the whole process, so an address from an earlier match could still be in it.
    GetExternalIPAddress::IP.clear();
    ConnectionToGameServer::RegisterListeners();

    testsupport::StandInGameServer::Options options;
    options.Tickets.emplace(kRoomKey);
    options.Bots = bots;
    // A fixed seed, so that runs are easier to compare.
    options.Seed = 11;
    // The game server comes first because the root server is told its port and a ticket it
    // accepts.
    game_ = std::make_unique<testsupport::StandInGameServer>(std::move(options));
    root_ = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    root_->ServeGameServer(game_->Port(), support::RoomTicket(kRoomKey));

    MapScenes::Register(content);
    ClientSceneOptions scene;
    // The lookup address, port and echo address all come from the local root server, so it has to
    // exist before the scene is registered.
    scene.rootAddressLookupUrl = root_->LookupUrl();
    scene.rootPort = root_->Port();
    scene.publicAddressUrl = root_->EchoUrl();
    scene.soundFolder = (content / "sounds").string();
    ClientScene::Register(scene);
    engine::SceneManager::LoadScene(ClientScene::kName);
  }

  // Connections are closed while the engine still exists, and one more step lets it process the
  // closing. Then the servers go, then the static services, and the engine last.
  ~ClientMatch() {
    ConnectionToGameServer::DisconnectGameServer();
    for (auto* tier :
         {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->Connection->Disconnect();
    engine_->Step(kFrame);
    root_.reset();
    game_.reset();
    CharacterScreen::Reset();
    LoadingOverlay::Reset();
    MatchInterfaceService::Unregister();
    GameServicesManager::SetService(nullptr);
    engine_.reset();
  }

  // One frame of the client, timed on this thread's CPU clock, then one of the server.
  double Frame() {
    // Only the engine's step lies between the two clock readings. The server's step runs on this
    // same thread and would otherwise be added to the client's time.
    const double before = ThreadCpuMilliseconds();
    engine_->Step(kFrame);
    const double spent = ThreadCpuMilliseconds() - before;
    game_->Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
    return spent;
  }

  // Runs whole frames until `done` holds or the time is up, and returns whether it held. The pause
  // passed on is zero because Frame already sleeps 300 microseconds.
  bool Pump(const std::function<bool()>& done, double seconds = 20) {
    return support::PumpUntil([&] { Frame(); }, done, seconds, std::chrono::microseconds(0));
  }

  // Privacy gate, login, the main menu's fight button and the rules of the match, until every
  // player of the match is on this client.
  std::string IntoTheMatch(int players) {
    // Each stage waits for its screen before pressing a button. The result is empty on success and
    // otherwise names the stage that did not come about.
    if (!Pump([] { return PrivacyPolicy::Instance() != nullptr && PrivacyPolicy::Instance()->IsVisible(); }))
      return "no privacy gate";
    PrivacyPolicy::Instance()->acceptButton->Press();
    // The account and the menu can still be null while the scene starts, so each is tested before
    // it is used.
    if (!Pump([] {
          auto* account = PlayerAccount::Instance().Get();
          auto* menu = MainMenu::Instance().Get();
          return account && account->PlayerData() && DynamicZull::Root().Client->Auth->IsLoggedIn() &&
                 menu != nullptr && menu->fightButton && menu->fightButton->gameObject().activeInHierarchy();
        }))
      return "no login";
    MainMenu::Instance()->fightButton->Press();
    // The condition also acts: whenever the rules are showing it accepts them, then it looks for
    // the controlled player.
    if (!Pump([] {
          auto* rules = engine::FindObjectOfType<ValhallaInstructions>();
          if (rules != nullptr && rules->acceptButton->gameObject().activeInHierarchy())
            rules->acceptButton->Press();
          return support::ControlledPlayer() != nullptr;
        }))
      return "no controlled player; room requests " + std::to_string(root_->GameServerRequests().size()) +
             ", scene " + engine::SceneManager::ActiveSceneName();
    if (!Pump([&] { return PlayersHere() == players; })) return "not every player arrived";
    return {};
  }

  // The own fighter stays alive, so that the match keeps all its players.
  void KeepAlive() {
    for (const auto& f : game_->Rules().Fighters()) {
      if (!f.Bot) {
        // The loop sees the fighters as const, so the health is changed through Find with the same
        // id.
        auto* me = game_->Rules().Find(f.Id);
        me->HP = me->MaxHP;
      }
    }
  }

  // Counts the entities that carry the player's server template id; 0 while there is no
  // connection.
  int PlayersHere() const {
    auto client = ConnectionToGameServer::Runtime();
    if (!client) return 0;
    const auto entities = client->Entities();
    return static_cast<int>(std::count_if(entities.begin(), entities.end(), [](auto* e) {
      return e->TemplateId() == ReplicationEntityIds::PlayerControllerServerEntity;
    }));
  }

 private:
  // Declared first and therefore destroyed last, so the folder with the settings database outlives
  // the engine and both servers.
  support::TempDir settings_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<testsupport::StandInGameServer> game_;
  std::unique_ptr<support::StandInRootServer> root_;
};

// A 20-player match (the own player and 19 bots): CPU time of the client's frame on the main
// thread (game logic, the world and the interface drawn in software), and the resident size
// of this process, which also holds both stand-in servers.
void BM_ClientMatchFrame(benchmark::State& state) {
  constexpr int kBots = 19;
  // At 30 frames per second of game time this is 3 seconds of warm-up, followed by 30 seconds that
  // are measured.
  constexpr int kWarmFrames = 90;
  constexpr int kFrames = 900;
  for (auto _ : state) {
    ClientMatch match(kBots);
    if (const std::string failed = match.IntoTheMatch(kBots + 1); !failed.empty()) {
      state.SkipWithError(failed.c_str());
      return;
    }
    std::vector<double> frames;
    frames.reserve(kFrames);
    double peakRss = 0;
    for (int i = 0; i < kWarmFrames + kFrames; ++i) {
      // The player walks a square, a quarter every second, and swings now and then.
      const engine::KeyCode keys[] = {engine::KeyCode::RightArrow, engine::KeyCode::UpArrow,
                                      engine::KeyCode::LeftArrow, engine::KeyCode::DownArrow};
      // The key of the previous side is released before the next is pressed. At i = 30 index (1 +
      // 3) % 4 = 0 lets go of the right arrow and index 1 presses up; at i = 0 the release
      // concerns a key not yet pressed.
      if (i % 30 == 0) {
        engine::Input::QueueKey(keys[(i / 30 + 3) % 4], false);
        engine::Input::QueueKey(keys[(i / 30) % 4], true);
      }
      // Pressed for one frame and released on the next, so that each swing is a fresh key press.
      if (i % 45 == 0) engine::Input::QueueKey(engine::KeyCode::J, true);
      if (i % 45 == 1) engine::Input::QueueKey(engine::KeyCode::J, false);
      match.KeepAlive();
      const double spent = match.Frame();
      // Warm-up frames are left out of the times, though the memory peak below includes them.
      if (i >= kWarmFrames) frames.push_back(spent);
      peakRss = std::max(peakRss, ResidentMiB());
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = Percentile(frames, 1.0);
    state.counters["rss_MiB"] = peakRss;
    // Taken after the last frame, so a figure below 20 shows that players were lost on the way.
    state.counters["players"] = match.PlayersHere();
  }
}
// One iteration is an entire match including the login, so the frame cost is found in the counters
// and not in the benchmark's own time.
BENCHMARK(BM_ClientMatchFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
