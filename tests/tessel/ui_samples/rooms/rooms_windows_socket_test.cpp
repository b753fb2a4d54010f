/*
 * Drives the games list, the create form, the progress window and the lobby window through a live
 * connection to a package server on the local machine. Each test acts on a window, then pumps
 * frames until the answer shows in the windows, the log or the server's own records. Room accesses
 * end in the recording connector, so the tests can match what the server granted against what the
 * scene received.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "platform/config.h"
#include "support/frame_pump.h"
#include "support/package_log_capture.h"
#include "support/package_server/package_server.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/recording_connector.h"
#include "tessel/ui_samples/rooms/games_list_ui_item.h"
#include "tessel/ui_samples/rooms/rooms_windows_template.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {
namespace {

// The games windows on the package hub's own connection to the package server.
class GamesOnTheServer : public testing::Test {
 protected:
  // Old listeners and connections go first, then the connection opens, then the windows are built.
  // Destroying the events after the builds would cut the new windows off from them. A failed
  // connection is reported with EXPECT because gtest's ASSERT macros cannot be used in a
  // constructor.
  GamesOnTheServer() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    Zull::ResetAllConnections();
    Zull::Connect("127.0.0.1", server.Port(), 5);
    EXPECT_TRUE(Pump([] { return Zull::Connection()->IsConnected(); }));
    zull = ZullUiTemplate::Build();
    lobby = LobbyWindowsTemplate::Build();
    windows = RoomsWindowsTemplate::Build({{"Fjord", {"fjord_scene"}, "panel"}});
    windows.createGame->RequireAuthentication = false;
    auto& go = ui::CreateUiObject("Room Connector", nullptr);
    connector = engine::Ref<Testing::RecordingConnector>(&go.AddComponent<Testing::RecordingConnector>());
  }
  // The windows go while the engine still exists, then the connection closes. The pump's condition
  // never holds, so it serves as a wait of 0.1 seconds before the connections are reset.
  ~GamesOnTheServer() override {
    engine::DestroyImmediate(&connector->gameObject());
    for (auto* canvas : {&windows.canvas, &lobby.canvas, &zull.canvas})
      engine::DestroyImmediate(&(*canvas)->gameObject());
    Zull::Connection()->Disconnect();
    Pump([] { return false; }, 0.1);
    Zull::ResetAllConnections();
  }

  bool Pump(const std::function<bool()>& done, double realSeconds = 5) {
    return support::PumpFrames(engine, done, realSeconds);
  }
  bool DialogShown() { return zull.dialogBox->gameObject().activeSelf(); }
  // Skips hidden rows, which stay in the list after a shorter refresh. The name must belong to a
  // visible row, as the search result is dereferenced at once.
  GamesListUiItem& RowNamed(const std::string& name) {
    return *windows.gamesList->Items()->FindComponent(
        [&name](GamesListUiItem& row) { return row.gameObject().activeSelf() && row.Name->text() == name; });
  }
  // Waits for an exact number of visible rows, with each true adding 1 to the count. The ASSERT
  // leaves only this helper, so a timeout marks the test failed but does not stop it.
  void ShowListOf(std::size_t games) {
    windows.gamesList->gameObject().SetActive(true);
    ASSERT_TRUE(Pump([&] {
      std::size_t shown = 0;
      windows.gamesList->Items()->Iterate(
          [&](GamesListUiItem& row) { shown += row.gameObject().activeSelf(); });
      return shown == games;
    }));
  }
  void Join(const std::string& name) {
    RowNamed(name).OnClick();
    windows.gamesList->OnJoinGameClick();
  }

  engine::Engine engine;
  support::PackageServer server{platform::Config::Default().AesSalt()};
  ZullUiTemplate zull;
  LobbyWindowsTemplate lobby;
  RoomsWindowsTemplate windows;
  engine::Ref<Testing::RecordingConnector> connector;
};

TEST_F(GamesOnTheServer, JoinOpenAndPasswordRoomsAndALobbyFromTheList) {
  // Arguments run name, player limit, players online, password and map, so the first room reads
  // "8/10" in its row. The second has a password and no map.
  const int32_t open = server.AddRoom("Open hall", 10, 8, "", "Fjord");
  const int32_t locked = server.AddRoom("Locked hall", 4, 1, "sesame");
  ShowListOf(2);
  EXPECT_EQ(RowNamed("Open hall").Online->text(), "8/10");
  EXPECT_EQ(RowNamed("Open hall").MapName->text(), "Fjord");

  Join("Open hall");
  ASSERT_TRUE(Pump([&] { return !connector->accesses.empty(); }));
  EXPECT_EQ(connector->accesses[0].RoomId, open);

  Join("Locked hall");
  ASSERT_TRUE(DialogShown());
  auto& dialog = *zull.dialogBox;
  EXPECT_EQ(dialog.Text->text(), "Room is password protected. Please enter the password to proceed");
  EXPECT_EQ(dialog.Input->contentType, ui::InputField::ContentType::Password);
  dialog.Input->SetText("guess");
  EXPECT_EQ(dialog.Input->textComponent->text(), "*****");
  dialog.Button3->Press();
  ASSERT_TRUE(Pump([&] { return DialogShown(); }));
  EXPECT_EQ(dialog.Text->text(), "Invalid password");
  dialog.CloseDialog();
  // The row is still selected from the first try and another click would deselect it, so only the
  // join button is used.
  windows.gamesList->OnJoinGameClick();
  dialog.Input->SetText("sesame");
  dialog.Button3->Press();
  ASSERT_TRUE(Pump([&] { return connector->accesses.size() == 2; }));
  EXPECT_EQ(connector->accesses[1].RoomId, locked);
  EXPECT_EQ(server.GrantedRooms(), (std::vector<int32_t>{open, locked}));

  // A lobby made elsewhere is listed and joined into the scene's lobby window.
  bool created = false;
  Networking::StringDictionary properties;
  properties.Set("zull.lobbyName", "Thing");
  // The callback ignores its arguments, so created turns true on failure too; the lobby's row is
  // what proves success.
  Zull::Client().Lobbies->CreateLobby(
      support::PackageServer::kTwoTeamsFactory, properties,
      [&](std::optional<int32_t>, const std::optional<std::string>&) { created = true; });
  ASSERT_TRUE(Pump([&] { return created; }));
  // The list was fetched before the lobby existed. The wait asks for a lobby row because the two
  // rooms already fill visible ones.
  windows.gamesList->OnRefreshClick();
  ASSERT_TRUE(Pump([&] {
    return windows.gamesList->Items()->FindComponent(
               [](GamesListUiItem& row) { return row.gameObject().activeSelf() && row.IsLobby; }) != nullptr;
  }));
  RowNamed("Thing").OnClick();
  windows.gamesList->OnJoinGameClick();
  ASSERT_TRUE(Pump([&] { return lobby.lobby->gameObject().activeSelf(); }));
  EXPECT_FALSE(windows.gamesList->gameObject().activeSelf());
  EXPECT_EQ(lobby.lobby->LobbyName->text(), "Thing");
}

TEST_F(GamesOnTheServer, CreateAGameAndFollowItsSpawnToTheRoom) {
  auto& form = *windows.createGame;
  form.gameObject().SetActive(true);
  form.RoomName->SetText("  Valhalla ");
  // The value is an index into the form's options, and index 3 is the entry "8" found in the
  // request below. The name loses its outer spaces on the way: "  Valhalla " is sent as
  // "Valhalla".
  form.MaxPlayers->SetValue(3);
  form.OnCreateClick();
  auto& progress = *windows.progress;
  ASSERT_TRUE(Pump([&] { return progress.gameObject().activeSelf(); }));
  ASSERT_EQ(server.SpawnRequests().size(), 1u);
  const auto& options = server.SpawnRequests()[0];
  EXPECT_EQ(*options.Find("zull.roomName"), "Valhalla");
  EXPECT_EQ(*options.Find("zull.maxPlayers"), "8");
  EXPECT_EQ(*options.Find("zull.mapName"), "Fjord");
  EXPECT_EQ(*options.Find("zull.sceneName"), "fjord_scene");
  EXPECT_TRUE(form.gameObject().activeSelf());

  server.ReportSpawnStatus(1, SpawnStatus::StartingProcess);
  ASSERT_TRUE(Pump([&] { return progress.StatusText->text() == "Progress: 2/5 (StartingProcess)"; }));
  // Finalizing makes the window ask for access to the new room, which ends at the connector; the
  // window itself stays open.
  server.ReportSpawnStatus(1, SpawnStatus::Finalized);
  ASSERT_TRUE(Pump([&] { return connector->accesses.size() == 1; }));
  EXPECT_EQ(server.GrantedRooms(), std::vector<int32_t>{connector->accesses[0].RoomId});
  EXPECT_TRUE(progress.gameObject().activeSelf());
  EXPECT_FALSE(DialogShown());
}

TEST_F(GamesOnTheServer, AbortedAndUnfinishedSpawnsReportTheirEnd) {
  support::PackageLogCapture capture;
  auto& form = *windows.createGame;
  form.gameObject().SetActive(true);
  form.RoomName->SetText("Valhalla");
  form.OnCreateClick();
  auto& progress = *windows.progress;
  ASSERT_TRUE(Pump([&] { return progress.gameObject().activeSelf(); }));
  progress.OnAbortClick();
  ASSERT_TRUE(Pump([&] { return DialogShown(); }));
  EXPECT_EQ(zull.dialogBox->Text->text(), "Game creation aborted");
  EXPECT_FALSE(progress.gameObject().activeSelf());
  EXPECT_EQ(server.AbortRequests(), 1);
  zull.dialogBox->CloseDialog();

  const std::vector<std::pair<std::optional<std::string>, std::string>> finalizations = {
      {std::nullopt, "Game server finalized, but didn't include room id"},
      {"twelve", "Game server finalized with a room id that is not a whole number: twelve"},
  };
  for (const auto& [roomId, line] : finalizations) {
    SCOPED_TRACE(line);
    server.FinalizeWithRoomIdText(roomId);
    form.OnCreateClick();
    // No frame has run since the click, so the count still lacks the new request: after the
    // aborted one it is 1 + 1 = 2, then 3. Spawns are numbered in that order, so this is also the
    // id to report on.
    const std::size_t spawn = server.SpawnRequests().size() + 1;
    ASSERT_TRUE(
        Pump([&] { return server.SpawnRequests().size() == spawn && progress.gameObject().activeSelf(); }));
    server.ReportSpawnStatus(static_cast<int32_t>(spawn), SpawnStatus::Finalized);
    const auto logged = [&capture, &line] {
      for (const auto& text : capture.Lines())
        if (text == line) return true;
      return false;
    };
    ASSERT_TRUE(Pump(logged));
  }
  EXPECT_TRUE(connector->accesses.empty());
}

}  // namespace
}  // namespace Tessel::MasterServer
