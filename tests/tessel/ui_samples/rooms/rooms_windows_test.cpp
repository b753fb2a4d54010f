/*
 * Exercises the games windows without a server: the tests feed the list its games and the progress
 * window its statuses directly, and move time in frames of a thirtieth of a second. Messages from
 * the forms travel through the static event hub to the dialog window, where the fixture reads and
 * closes them. The hub is therefore cleared first, and the dialog window is built before any form
 * is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "support/package_log_capture.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/rooms/games_list_ui_item.h"
#include "tessel/ui_samples/rooms/rooms_windows_template.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"

namespace Tessel::MasterServer {
namespace {

// Properties exist even without a map; then only the map name is missing and the row falls back to
// "Unknown".
std::shared_ptr<GameInfoPacket> Game(int32_t id, const std::string& name, int32_t online, int32_t max,
                                     std::optional<std::string> map = std::nullopt, bool locked = false) {
  auto game = std::make_shared<GameInfoPacket>();
  game->Id = id;
  game->Name = name;
  game->Type = GameInfoType::Room;
  game->OnlinePlayers = online;
  game->MaxPlayers = max;
  game->IsPasswordProtected = locked;
  game->Properties.emplace();
  if (map) game->Properties->Set("zull.mapName", *map);
  return game;
}

// The games windows over the dialog window, with nothing connected.
class RoomsWindows : public testing::Test {
 protected:
  RoomsWindows() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    zull = ZullUiTemplate::Build();
    windows = RoomsWindowsTemplate::Build(
        {{"Fjord", {"fjord_scene"}, "panel"}, {"Glacier", {"glacier_scene"}, "white"}});
  }
  ~RoomsWindows() override {
    engine::DestroyImmediate(&windows.canvas->gameObject());
    engine::DestroyImmediate(&zull.canvas->gameObject());
    ui::EventSystem::Reset();
  }
  // Closes the dialog it reads, so each case starts with none up; nullopt means that no dialog was
  // shown.
  std::optional<std::string> TakeDialog() {
    if (!zull.dialogBox->gameObject().activeSelf()) return std::nullopt;
    std::string text = zull.dialogBox->Text->text();
    zull.dialogBox->CloseDialog();
    return text;
  }
  // Includes hidden rows. The list reuses its rows, so these pointers still hold after another
  // Setup.
  std::vector<GamesListUiItem*> Rows() {
    std::vector<GamesListUiItem*> rows;
    windows.gamesList->Items()->Iterate([&](GamesListUiItem& row) { rows.push_back(&row); });
    return rows;
  }
  bool JoinUsable() { return windows.gamesList->GameJoinButton->interactable(); }
  // Adds half a frame before truncating, so a product just under a whole number is not cut short:
  // 0.6 seconds gives 18 frames, 9.5 gives 285.
  void Step(double seconds) {
    for (int frames = static_cast<int>(seconds * 30 + 0.5); frames > 0; --frames) engine.Step(1.0 / 30);
  }

  engine::Engine engine;
  ZullUiTemplate zull;
  RoomsWindowsTemplate windows;
};

TEST_F(RoomsWindows, CreateGameChecksTheNameAndThePlayerLimit) {
  struct Case {
    const char* name;
    const char* players;
    std::string dialog;
  };
  const std::string badName = "Invalid length of game name, shoul be between 3 and 14";
  const std::string badLimit = "Invalid number of max players. Value should be between 2 and 10";
  // A request that passes the checks fails only for want of a connection.
  const std::string sent = "Failed to create a game: Not connected";
  // Names are measured after trimming: "  ab  " counts 2 and fails, " fourteen chars " counts 14
  // and passes, "fifteen letters" counts 15 and fails. Player limits are tried at both ends, with
  // 2 and 10 accepted, 1 and 11 refused, and text that is no number refused as well.
  const std::vector<Case> cases = {
      {"ab", "4", badName},        {"  ab  ", "4", badName},     {"fifteen letters", "4", badName},
      {"     ", "4", badName},     {"abc", "4", sent},           {" fourteen chars ", "4", sent},
      {"Valhalla", "1", badLimit}, {"Valhalla", "11", badLimit}, {"Valhalla", "many", badLimit},
      {"Valhalla", "2", sent},     {"Valhalla", "10", sent},
  };
  auto& form = *windows.createGame;
  form.RequireAuthentication = false;
  form.gameObject().SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.players);
    form.RoomName->SetText(c.name);
    // A list of one option lets the test select any text, even one the form would not offer.
    form.MaxPlayers->ClearOptions();
    form.MaxPlayers->AddOptions({c.players});
    form.MaxPlayers->SetValueWithoutNotify(0);
    form.OnCreateClick();
    EXPECT_EQ(TakeDialog(), std::optional<std::string>(c.dialog));
  }
  // The last case left a valid name and limit in the form, so the missing login alone stops this
  // attempt.
  form.RequireAuthentication = true;
  form.OnCreateClick();
  EXPECT_EQ(TakeDialog(), std::optional<std::string>("You must be logged in to create a room"));
}

TEST_F(RoomsWindows, CreateGameShowsThePictureOfTheChosenMap) {
  auto& form = *windows.createGame;
  EXPECT_EQ(form.MapImage->sprite, "panel");
  form.Map->SetValue(1);
  EXPECT_EQ(form.MapImage->sprite, "white");
}

TEST_F(RoomsWindows, FormsWithoutAMatchingListEntrySendNothing) {
  support::PackageLogCapture capture;
  const auto count = [&capture](const std::string& text) {
    int found = 0;
    for (const auto& line : capture.Lines()) found += line == text ? 1 : 0;
    return found;
  };
  auto& form = *windows.createGame;
  form.RequireAuthentication = false;
  form.RoomName->SetText("Valhalla");
  // The dropdown is left alone, so its selected index no longer has a map behind it.
  form.Maps.clear();
  form.OnCreateClick();
  EXPECT_EQ(count("Invalid map selection"), 1);
  EXPECT_EQ(TakeDialog(), std::nullopt);

  auto lobbies = LobbyWindowsTemplate::Build();
  lobbies.create->gameObject().SetActive(true);
  engine.Step(1.0 / 30);
  lobbies.create->OnCreateClick();
  EXPECT_EQ(count("A lobby needs a type and a map from the form's lists"), 1);
  EXPECT_FALSE(zull.loading->gameObject().activeSelf());
  engine::DestroyImmediate(&lobbies.canvas->gameObject());
}

TEST_F(RoomsWindows, RowsShowTheirGameAndSelectionFollowsClicks) {
  auto& list = *windows.gamesList;
  // A limit of 0 is left out of the text: 5 online gives "5", while 8 of 10 gives "8/10".
  list.Setup({Game(1, "Open hall", 5, 0), Game(2, "Mead", 8, 10, "Fjord", true), Game(3, "Third", 1, 4)});
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Online->text(), "5");
  EXPECT_EQ(rows[0]->MapName->text(), "Unknown");
  EXPECT_FALSE(rows[0]->LockImage->activeSelf());
  EXPECT_EQ(rows[1]->Online->text(), "8/10");
  EXPECT_EQ(rows[1]->MapName->text(), "Fjord");
  EXPECT_TRUE(rows[1]->LockImage->activeSelf());
  EXPECT_FALSE(JoinUsable());

  rows[1]->OnClick();
  EXPECT_TRUE(rows[1]->IsSelected);
  EXPECT_EQ(rows[1]->BgImage->color, rows[1]->SelectedBgColor);
  EXPECT_TRUE(JoinUsable());
  // Selecting another row clears the first; a second click on the same row clears the selection
  // and disables the join button.
  rows[0]->OnClick();
  EXPECT_FALSE(rows[1]->IsSelected);
  EXPECT_EQ(rows[1]->BgImage->color, rows[1]->DefaultBgColor);
  rows[0]->OnClick();
  EXPECT_FALSE(rows[0]->IsSelected);
  EXPECT_FALSE(JoinUsable());

  // A row hidden by a shorter refresh stays selected.
  rows[2]->OnClick();
  // The surplus rows are hidden, not destroyed, so rows[2] can still be read.
  list.Setup({Game(1, "Open hall", 5, 0)});
  EXPECT_FALSE(rows[2]->gameObject().activeSelf());
  EXPECT_EQ(list.GetSelectedItem(), rows[2]);
  EXPECT_TRUE(JoinUsable());
}

// A controller on a connection that never opened: statuses are reported by the test.
class SpawnProgress : public RoomsWindows {
 protected:
  // Members are initialized in the order of declaration, so the socket must come before the
  // spawners client and both before the request.
  std::shared_ptr<Networking::ClientSocketWs> socket = std::make_shared<Networking::ClientSocketWs>();
  std::shared_ptr<ZullSpawnersClient> spawners = std::make_shared<ZullSpawnersClient>(socket);
  std::shared_ptr<SpawnRequestController> request =
      std::make_shared<SpawnRequestController>(4, socket, Networking::StringDictionary{}, spawners);
  CreateGameProgressUi& Window() { return *windows.progress; }
  bool AbortUsable() { return Window().AbortButton->interactable(); }
};

TEST_F(SpawnProgress, StatusTextFollowsTheRequestAndAbortWaitsTenSeconds) {
  Window().Display(request);
  ASSERT_TRUE(Window().gameObject().activeSelf());
  EXPECT_EQ(Window().StatusText->text(), "Please wait...");
  EXPECT_FALSE(AbortUsable());
  // The frame refreshes the text, not Display, which leaves "Please wait..." until then.
  engine.Step(1.0 / 30);
  EXPECT_EQ(Window().StatusText->text(), "Progress: 0/5 (None)");
  request->OnStatusChange(SpawnStatus::WaitingForProcess);
  engine.Step(1.0 / 30);
  EXPECT_EQ(Window().StatusText->text(), "Progress: 3/5 (WaitingForProcess)");
  // Two frames have already passed: 285 more make about 9.57 seconds, still under the ten, and the
  // next 18 bring it to about 10.17.
  Step(9.5);
  EXPECT_FALSE(AbortUsable());
  Step(0.6);
  EXPECT_TRUE(AbortUsable());

  // Aborting closes at once, before Aborted arrives.
  request->OnStatusChange(SpawnStatus::Aborting);
  EXPECT_FALSE(Window().gameObject().activeSelf());
  EXPECT_EQ(TakeDialog(), std::optional<std::string>("Game creation aborted"));
}

TEST_F(SpawnProgress, AnAbortWithoutAnswerClosesTheWindowTenSecondsLater) {
  Window().Display(request);
  Step(10.1);
  Window().OnAbortClick();
  // The abort could not be sent, so the button is usable again at once.
  EXPECT_TRUE(AbortUsable());
  // The wait starts at the click: the window is open at 9.5 seconds and closed at 10.1.
  Step(9.5);
  EXPECT_TRUE(Window().gameObject().activeSelf());
  Step(0.6);
  EXPECT_FALSE(Window().gameObject().activeSelf());

  // A newer request is not closed by the wait of an older one.
  auto newer = std::make_shared<SpawnRequestController>(5, socket, Networking::StringDictionary{}, spawners);
  Window().Display(request);
  // Calls the handler directly, so the button's ten-second lock does not matter. The old wait
  // would end 10 seconds from here; after 5 + 6 = 11 the newer request must still be on display.
  Window().OnAbortClick();
  Step(5);
  Window().Display(newer);
  Step(6);
  EXPECT_TRUE(Window().gameObject().activeSelf());
}

}  // namespace
}  // namespace Tessel::MasterServer
