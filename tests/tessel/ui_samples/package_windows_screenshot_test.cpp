/*
 * Fills the account, lobby and games windows with made-up data, without any server, and saves a
 * picture of each. A test builds a group of windows from its template, puts them into a state
 * worth seeing through setters, handlers and listener calls, and passes them one by one to Shoot.
 * The checks are only that the pictures can be saved; what they show is for a person to judge.
 * Each test destroys its own canvas at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/account_windows_template.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/rooms/games_list_ui_item.h"
#include "tessel/ui_samples/rooms/rooms_windows_template.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {
namespace {

std::shared_ptr<LobbyMemberData> Member(const std::string& name, const std::string& team, bool ready) {
  auto member = std::make_shared<LobbyMemberData>();
  member->Username = name;
  member->Team = team;
  member->IsReady = ready;
  return member;
}

// An empty map leaves the property unset instead of storing an empty text, which gives the list a
// game without a map.
std::shared_ptr<GameInfoPacket> Game(int32_t id, const std::string& name, GameInfoType type, int32_t online,
                                     int32_t max, const std::string& map, bool locked) {
  auto game = std::make_shared<GameInfoPacket>();
  game->Id = id;
  game->Type = type;
  game->Name = name;
  game->OnlinePlayers = online;
  game->MaxPlayers = max;
  game->IsPasswordProtected = locked;
  game->Properties.emplace();
  if (!map.empty()) game->Properties->Set("zull.mapName", map);
  return game;
}

// Each of the package's account, lobby and games windows drawn alone with SDL's dummy driver.
class PackageWindowsScreenshot : public testing::Test {
 protected:
  PackageWindowsScreenshot() {
    engine::Screen::SetSize(720, 1280);
    Zull::Events().Destroy();
    // Whatever number is asked for, the account windows get the fixture's socket, which nothing
    // here connects.
    AccountWindowServices::Current().TierConnection = [this](int32_t) { return socket; };
  }
  // The function stored in the constructor captures this fixture, and the services are global.
  // Without the reset a later test could call into a destroyed object.
  ~PackageWindowsScreenshot() override { AccountWindowServices::Current() = {}; }

  // Shows only `window` (and what `keep` names), draws, and saves.
  void Shoot(engine::GameObject& window, const std::string& file,
             std::vector<engine::GameObject*> keep = {}) {
    // The window itself joins the list of those to keep, so callers name only the extra objects
    // that belong in the picture.
    keep.push_back(&window);
    support::ShowOnly(keep);
    engine.Step(1.0 / 30);
    EXPECT_TRUE(support::Screenshot(screen->renderer(), file)) << file;
  }

  // Declared before the engine, so the screen outlives it and everything drawn on it.
  std::unique_ptr<engine::sdl::SdlWindow> screen = support::ScreenshotWindow(720, 1280);
  engine::Engine engine;
  support::TempDir dir;
  platform::StoredSettings settings{dir / "settings.db"};
  std::shared_ptr<Networking::ClientSocketWs> socket = std::make_shared<Networking::ClientSocketWs>();
};

TEST_F(PackageWindowsScreenshot, AccountWindows) {
  auto windows = AccountWindowsTemplate::Build(&settings);
  auto& login = *windows.login;
  login.gameObject().SetActive(true);
  // The fields are reached by child name, so the template has to keep the names "Username" and
  // "Password"; the lookups are dereferenced unchecked.
  login.transform().Find("Username")->gameObject().GetComponent<ui::InputField>()->SetText("ab");
  login.transform().Find("Password")->gameObject().GetComponent<ui::InputField>()->SetText("hunter2");
  // The click comes before the shot so that the picture includes whatever the window shows in
  // answer to these entries.
  login.OnLoginClick();
  Shoot(login.gameObject(), "zull_login.png",
        {&windows.quickAuth->gameObject(), &windows.lamp->gameObject()});

  auto& registration = *windows.registration;
  registration.Username->SetText("Sigrid");
  registration.Email->SetText("a@b");
  registration.Password->SetText("longsword");
  // Differs from the password by one character, a zero in place of the letter o, so the form is
  // submitted with passwords that do not match.
  registration.RepeatPassword->SetText("longsw0rd");
  registration.gameObject().SetActive(true);
  registration.OnRegisterClick();
  Shoot(registration.gameObject(), "zull_register.png");

  // This window and the next are only filled in, without a click, so they are drawn as they look
  // before anything is sent.
  auto& reset = *windows.passwordReset;
  reset.Email->SetText("sigrid@fjord.no");
  reset.ResetCode->SetText("4101");
  reset.Password->SetText("battleaxe");
  Shoot(reset.gameObject(), "zull_password_reset.png");

  windows.emailConfirm->Code->SetText("4100");
  Shoot(windows.emailConfirm->gameObject(), "zull_email_confirm.png");
  // The windows belong to this test and not to the fixture, so they are destroyed here, while the
  // engine and the settings they were built with still exist.
  engine::DestroyImmediate(&windows.canvas->gameObject());
}

TEST_F(PackageWindowsScreenshot, LobbyWindows) {
  auto windows = LobbyWindowsTemplate::Build();
  auto data = std::make_shared<LobbyDataPacket>();
  data->LobbyId = 1;
  data->LobbyName = "Mead Hall";
  data->LobbyType = "Two teams";
  data->StatusText = "Waiting for players";
  data->GameMaster = "Sigrid";
  data->CurrentUserUsername = "Sigrid";
  data->MaxPlayers = 8;
  data->LobbyProperties.emplace();
  data->LobbyProperties->Set("zull.mapName", "Glacier");
  for (const char* name : {"Red", "Blue"}) {
    auto team = std::make_shared<LobbyTeamData>();
    team->Name = name;
    team->MinPlayers = 1;
    team->MaxPlayers = 4;
    data->Teams.Set(name, team);
  }
  data->Players.Set("Sigrid", Member("Sigrid", "Red", true));
  data->Players.Set("Astrid", Member("Astrid", "Red", false));
  // The markup in the name should appear as plain characters in the picture, both in the member's
  // row and in the chat line further down.
  data->Players.Set("<b>Ulf</b>", Member("<b>Ulf</b>", "Blue", true));
  LobbyPropertyData map;
  map.Label = "Map";
  map.PropertyKey = "zull.mapName";
  map.Options = std::vector<std::string>{"Fjord", "Glacier"};
  data->Controls = std::vector<LobbyPropertyData>{map};
  data->EnableReadySystem = true;
  data->EnableTeamSwitching = true;
  data->EnableManualStart = true;
  auto lobby = std::make_shared<JoinedLobby>(data, nullptr, std::weak_ptr<ZullLobbiesClient>());
  // Attaching the listener fills the window from the packet, so everything above has to be set by
  // now; the status and chat calls below act on the window already filled.
  lobby->SetListener(windows.lobby->Listener());
  windows.lobby->OnLobbyStatusTextChanged("Waiting for players");
  LobbyChatPacket line;
  line.Sender = "Astrid";
  line.Message = "Skål!";
  windows.chat->OnMessageReceived(line);
  line.Sender = "<b>Ulf</b>";
  line.Message = "<color=red>ready</color>";
  windows.chat->OnMessageReceived(line);
  line.Sender = "Server";
  line.Message = "Game server is starting";
  // The packet is reused for all three messages and the flag stays set, so the error line has to
  // come last.
  line.IsError = true;
  windows.chat->OnMessageReceived(line);
  Shoot(windows.lobby->gameObject(), "zull_lobby.png");

  auto& create = *windows.create;
  create.LobbyFactories = {{"TwoTeams", "Two teams"}};
  create.Maps = {{"fjord_scene", "Fjord"}};
  create.Name->SetText("Mead Hall");
  Shoot(create.gameObject(), "zull_lobby_create.png");
  engine::DestroyImmediate(&windows.canvas->gameObject());
}

TEST_F(PackageWindowsScreenshot, GamesWindows) {
  auto windows = RoomsWindowsTemplate::Build(
      {{"Fjord", {"fjord_scene"}, "panel"}, {"Glacier", {"glacier_scene"}, "white"}});
  windows.gamesList->gameObject().SetActive(true);
  // The three games differ on purpose: an open room with a map, a locked room without one, and a
  // lobby whose maximum is 0.
  windows.gamesList->Setup({Game(1, "Open hall", GameInfoType::Room, 8, 10, "Fjord", false),
                            Game(2, "Locked hall", GameInfoType::Room, 1, 4, "", true),
                            Game(3, "Mead Hall", GameInfoType::Lobby, 3, 0, "Glacier", false)});
  // Looks the row up by game id and not by position, so the order of the list does not matter.
  // Game 2 has to be listed, as the result is used unchecked.
  windows.gamesList->Items()->FindComponent([](GamesListUiItem& row) { return row.GameId == 2; })->OnClick();
  Shoot(windows.gamesList->gameObject(), "zull_games_list.png");

  windows.createGame->RoomName->SetText("Valhalla");
  windows.createGame->MaxPlayers->SetValue(3);
  Shoot(windows.createGame->gameObject(), "zull_create_game.png");

  auto spawners = std::make_shared<ZullSpawnersClient>(socket);
  auto request =
      std::make_shared<SpawnRequestController>(1, socket, Networking::StringDictionary{}, spawners);
  windows.progress->Display(request);
  // No server will report progress on this socket, so the status is set by hand. It comes after
  // Display, so the window has to follow a change in a request it already shows.
  request->OnStatusChange(SpawnStatus::StartingProcess);
  Shoot(windows.progress->gameObject(), "zull_create_game_progress.png");
  engine::DestroyImmediate(&windows.canvas->gameObject());
}

}  // namespace
}  // namespace Tessel::MasterServer
