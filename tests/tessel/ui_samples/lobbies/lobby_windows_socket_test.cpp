/*
 * Plays lobby sessions between two clients and one in-process package server, calling the windows'
 * click handlers and checking both the widgets and the server's own record. A request leaves on
 * one client's connection and the answer changes the windows while frames run, so the tests pump
 * until the expected state appears instead of checking at once. The first client uses the global
 * Zull connection and the creation form; the second has its own socket and lobbies client, and its
 * window is attached by hand as the lobby's listener. Zull's connections and events and the event
 * system outlive a test, so the fixture resets them first.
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
#include "tessel/networking/client_socket_ws.h"
#include "tessel/ui_samples/lobbies/lobby_team_ui.h"
#include "tessel/ui_samples/lobbies/lobby_user_ui.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/recording_connector.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"
#include "ui/widget_builder.h"

namespace Tessel::MasterServer {
namespace {

// Two players in one lobby over real loopback connections: the first is the package hub's
// own connection and creates the lobby with the creation form; the second joins it with a
// lobbies client of its own. Each has its own lobby window.
class TwoPlayerLobby : public testing::Test {
 protected:
  TwoPlayerLobby() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    Zull::ResetAllConnections();
    // One after the other, so the server names them in this order.
    Zull::Connect("127.0.0.1", server.Port(), 5);
    // Both ends are awaited because each learns of the connection in its own time. Only when the
    // server counts one connection may the second client connect, or the names user1 and user2
    // could be swapped.
    EXPECT_TRUE(Pump([&] { return Zull::Connection()->IsConnected() && server.Connections() == 1; }));
    second->Connect("127.0.0.1", server.Port());
    EXPECT_TRUE(Pump([&] { return second->IsConnected() && server.Connections() == 2; }));
    zull = ZullUiTemplate::Build();
    first = LobbyWindowsTemplate::Build();
    other = LobbyWindowsTemplate::Build();
    auto& form = *first.create;
    // Each entry pairs the id the server is asked for with the label the form shows, so "TwoTeams"
    // has to be a factory the server knows.
    form.LobbyFactories = {{"TwoTeams", "Two teams"}};
    form.Maps = {{"fjord_scene", "Fjord"}, {"glacier_scene", "Glacier"}};
    auto& connectorGo = ui::CreateUiObject("Room Connector", nullptr);
    connector =
        engine::Ref<Testing::RecordingConnector>(&connectorGo.AddComponent<Testing::RecordingConnector>());
  }
  // The windows are destroyed before the connections close, so none of them is left to react to
  // the disconnect.
  ~TwoPlayerLobby() override {
    engine::DestroyImmediate(&connector->gameObject());
    for (auto* windows : {&first, &other}) engine::DestroyImmediate(&windows->canvas->gameObject());
    engine::DestroyImmediate(&zull.canvas->gameObject());
    second->Disconnect();
    Zull::Connection()->Disconnect();
    // The condition is never true, so this runs frames for the full 0.1 s of real time. With a 2
    // ms sleep after each step that is at most about 50 frames, in which the socket threads can
    // finish closing before the connections are reset.
    Pump([] { return false; }, 0.1);
    Zull::ResetAllConnections();
  }

  // Creates "Mead Hall" on the fjord with the form, and lets the second player join it.
  void CreateAndJoin() {
    auto& form = *first.create;
    form.gameObject().SetActive(true);
    engine.Step(1.0 / 30);
    form.Name->SetText("Mead Hall");
    form.OnCreateClick();
    ASSERT_TRUE(Pump([&] { return first.lobby->gameObject().activeSelf(); }));
    EXPECT_FALSE(form.gameObject().activeSelf());
    bool joined = false;
    // The second player joins through the client directly, with no window involved, so the
    // callback has to hand the lobby to the other window's listener itself. Without that step the
    // other window would stay empty.
    lobbies->JoinLobby(first.lobby->JoinedLobby->Id(),
                       [&](const std::shared_ptr<JoinedLobby>& lobby, const std::optional<std::string>&) {
                         // A fatal assertion in a callback leaves only the callback. On a refused
                         // join "joined" therefore stays false and the wait below fails as well.
                         ASSERT_NE(lobby, nullptr);
                         lobby->SetListener(other.lobby->Listener());
                         joined = true;
                       });
    // The second player's join is complete only when the first window has the new row too; that
    // news travels over a different connection from the join's answer.
    ASSERT_TRUE(Pump([&] { return joined && first.lobby->Users.Count() == 2; }));
  }
  static LobbyUserUi& Row(LobbyWindowsTemplate& windows, const std::string& name) {
    return *windows.lobby->Users.Find(name)->Get();
  }
  // Reads the team from where the row hangs in the widget tree, not from the lobby's data, so it
  // proves that the window really placed or moved the row. The name must have a row, since Row
  // dereferences the lookup.
  static std::string TeamOf(LobbyWindowsTemplate& windows, const std::string& name) {
    for (const auto& [team, panel] : windows.lobby->Teams)
      if (Row(windows, name).transform().parent() == panel->UsersLayoutGroup.Get()) return team;
    return "(none)";
  }
  // Takes the first row that holds a property. The result is dereferenced, so the lobby must have
  // at least one property editor when this is called.
  static LobbyPropController& Editor(LobbyWindowsTemplate& windows) {
    return *windows.properties->Properties->FindComponent(
        [](LobbyPropController& row) { return row.HoldsProperty(); });
  }
  // The caption is what the player sees, while LastValue is the lobby's value; the two are checked
  // separately because they can differ.
  static std::string Caption(LobbyPropController& editor) { return editor.Dropdown->captionText->text(); }

  bool Pump(const std::function<bool()>& done, double realSeconds = 5) {
    return support::PumpFrames(engine, done, realSeconds);
  }

  // Members are destroyed in reverse order, so the engine, declared first, outlives the server,
  // the sockets and the references to windows.
  engine::Engine engine;
  support::PackageServer server{platform::Config::Default().AesSalt()};
  std::shared_ptr<Networking::ClientSocketWs> second = std::make_shared<Networking::ClientSocketWs>();
  // Built from "second", which therefore has to be declared before it.
  std::shared_ptr<ZullLobbiesClient> lobbies = std::make_shared<ZullLobbiesClient>(second);
  ZullUiTemplate zull;
  LobbyWindowsTemplate first;
  LobbyWindowsTemplate other;
  engine::Ref<Testing::RecordingConnector> connector;
};

TEST_F(TwoPlayerLobby, TeamsReadyChatPropertiesAndStartAreSeenByBoth) {
  CreateAndJoin();
  const auto* kept = server.Lobby(first.lobby->JoinedLobby->Id());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(*kept->LobbyName, "Mead Hall");
  // The form offers the label "Fjord", but the server keeps the scene id paired with it under this
  // key.
  EXPECT_EQ(*kept->LobbyProperties->Find("zull.sceneName"), "fjord_scene");
  EXPECT_EQ(first.lobby->LobbyName->text(), "Mead Hall");
  EXPECT_EQ(other.lobby->PlayerCount->text(), "2 Players (8 Max)");
  EXPECT_EQ(Row(first, "user1").Username->VisibleText(), "user1 (You) (Master)");
  EXPECT_EQ(Row(other, "user1").Username->VisibleText(), "user1 (Master)");
  // The join named no team, so Blue is the server's choice, and the switch to Red further down is
  // a real move.
  EXPECT_EQ(TeamOf(first, "user2"), "Blue");
  EXPECT_TRUE(first.lobby->StartButton->gameObject().activeSelf());
  EXPECT_FALSE(other.lobby->StartButton->gameObject().activeSelf());
  EXPECT_EQ(Caption(Editor(first)), "Fjord");
  EXPECT_EQ(Caption(Editor(other)), "Fjord");

  // Ready shows on both only when the server says so.
  other.lobby->OnReadyClick();
  // No frame has run since the click, so a true value here would mean the window had changed
  // itself without waiting for the answer.
  EXPECT_FALSE(other.lobby->IsReady);
  ASSERT_TRUE(Pump([&] { return Row(first, "user2").IsReady && other.lobby->IsReady; }));
  EXPECT_EQ(Row(first, "user2").ReadyText->text(), "READY");
  EXPECT_TRUE(other.lobby->ReadyButtonTick->gameObject().activeSelf());

  first.chat->InputField->SetText("Skål!");
  first.chat->OnSendClick();
  // Both lists must be non-empty before back() is called on them below.
  ASSERT_TRUE(Pump([&] { return !other.chat->Lines().empty() && !first.chat->Lines().empty(); }));
  EXPECT_EQ(other.chat->Lines().back()->text(), "[user1]: Skål!");
  EXPECT_EQ(first.chat->Lines().back()->text(), "[user1]: Skål!");

  // The master's change reaches both; the other player's is refused and put back.
  Editor(first).Dropdown->SetValue(1);
  // Each connection hears of the change in its own time.
  ASSERT_TRUE(
      Pump([&] { return Editor(other).LastValue == "Glacier" && Editor(first).LastValue == "Glacier"; }));
  EXPECT_EQ(Caption(Editor(other)), "Glacier");
  // Index 0 is Fjord, so this asks to undo the master's change. The server refuses, and by the
  // time the dialog is up the dropdown has to read Glacier again.
  Editor(other).Dropdown->SetValue(0);
  ASSERT_TRUE(Pump([&] { return zull.dialogBox->gameObject().activeSelf(); }));
  EXPECT_EQ(zull.dialogBox->Text->text(), "Only the master can change the lobby");
  EXPECT_EQ(Caption(Editor(other)), "Glacier");
  zull.dialogBox->CloseDialog();

  other.lobby->Teams.Find("Red")->Get()->OnJoinClick();
  // The join's answer, which ends its loading line, and the team's news may come in either order.
  ASSERT_TRUE(Pump([&] {
    return TeamOf(first, "user2") == "Red" && TeamOf(other, "user2") == "Red" &&
           !zull.loading->gameObject().activeSelf();
  }));
  EXPECT_FALSE(other.lobby->Teams.Find("Red")->Get()->JoinButton->gameObject().activeSelf());

  // Starting runs the game; both windows ask for the room and hand it to the connector.
  first.lobby->OnStartGameClick();
  // Both windows report to the same connector, so one start by the master gives two accesses, one
  // for each player.
  ASSERT_TRUE(Pump([&] { return connector->accesses.size() == 2; }));
  EXPECT_EQ(connector->accesses[0].Token, support::PackageServer::kRoomToken);
  EXPECT_TRUE(first.lobby->PlayButton->gameObject().activeSelf());
  EXPECT_FALSE(first.lobby->ReadyButton->gameObject().activeSelf());

  other.lobby->OnLeaveClick();
  ASSERT_TRUE(
      Pump([&] { return !other.lobby->gameObject().activeSelf() && first.lobby->Users.Count() == 1; }));
  EXPECT_EQ(first.lobby->PlayerCount->text(), "1 Players (8 Max)");
}

// Covers the two ways creation can end without a lobby window: the server refuses the factory, or
// the lobby is made but the form has no window to show it in.
TEST_F(TwoPlayerLobby, CreationFailureKeepsTheFormAndAMissingWindowIsLogged) {
  support::PackageLogCapture capture;
  // Compares whole lines, so any extra text in a log line counts as a miss.
  const auto logged = [&capture](const std::string& text) {
    for (const auto& line : capture.Lines())
      if (line == text) return true;
    return false;
  };
  auto& form = *first.create;
  form.LobbyFactories = {{"Unknown", "Two teams"}};
  form.gameObject().SetActive(true);
  engine.Step(1.0 / 30);
  form.OnCreateClick();
  ASSERT_TRUE(Pump([&] { return zull.dialogBox->gameObject().activeSelf(); }));
  EXPECT_EQ(zull.dialogBox->Text->text(), "Failed to create lobby: Invalid lobby factory");
  // The log line adds the factory id, which the dialog's text leaves out.
  EXPECT_TRUE(logged("Failed to create lobby: Invalid lobby factory (Factory: Unknown)"));
  EXPECT_TRUE(form.gameObject().activeSelf());
  zull.dialogBox->CloseDialog();

  form.LobbyFactories = {{"TwoTeams", "Two teams"}};
  // This time the server accepts, so the form closes as after any success; the missing window
  // shows only in the log, and the first lobby window stays hidden.
  form.LobbyUi = nullptr;
  form.OnCreateClick();
  ASSERT_TRUE(Pump([&] { return !form.gameObject().activeSelf(); }));
  EXPECT_TRUE(logged("Please set LobbyUi property in the inspector"));
  EXPECT_FALSE(first.lobby->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tessel::MasterServer
