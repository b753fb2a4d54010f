/*
 * Checks the lobby window, its rows, team panels, property editors and chat against a lobby packet
 * built in memory. A test adjusts the fixture's packet, calls Open, which wraps it in a
 * JoinedLobby and attaches the window as listener, and then calls the window's event methods
 * directly in place of a server. The window and the test work on the same packet, so a test
 * changes the packet first and then tells the window. No network is involved, and frames are
 * stepped only where keyboard input and timing matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "support/package_log_capture.h"
#include "tessel/ui_samples/lobbies/lobby_team_ui.h"
#include "tessel/ui_samples/lobbies/lobby_user_ui.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"

namespace Tessel::MasterServer {
namespace {

LobbyChatPacket Line(std::string sender, std::string message, bool isError = false) {
  LobbyChatPacket packet;
  packet.Sender = std::move(sender);
  packet.Message = std::move(message);
  packet.IsError = isError;
  return packet;
}

// The name given here should also be the key under which the member is put into Players, as the
// rows are looked up by it.
std::shared_ptr<LobbyMemberData> Member(const std::string& name, const std::string& team,
                                        bool ready = false) {
  auto member = std::make_shared<LobbyMemberData>();
  member->Username = name;
  member->Team = team;
  member->IsReady = ready;
  return member;
}

// The lobby window shown on a lobby the test makes up; nothing is connected, so requests go
// nowhere and only what the lobby tells the window is seen.
class LobbyWindow : public testing::Test {
 protected:
  // Prepares a lobby with two teams and all features on but no members. This client is "bo" and
  // the master is "ana", so the window starts without the master's rights. A test that leaves "bo"
  // out of Players gets an error line for it.
  LobbyWindow() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    windows = LobbyWindowsTemplate::Build();
    data->LobbyId = 3;
    data->LobbyName = "Mead Hall";
    data->LobbyType = "TwoTeams";
    data->GameMaster = "ana";
    data->CurrentUserUsername = "bo";
    data->MaxPlayers = 8;
    data->LobbyProperties.emplace();
    // This value is not among the editor's options below, so the window starts with a property it
    // cannot match to an option.
    data->LobbyProperties->Set("zull.mapName", "Longhouse");
    for (const char* name : {"Red", "Blue"}) {
      auto team = std::make_shared<LobbyTeamData>();
      team->Name = name;
      team->MinPlayers = 1;
      team->MaxPlayers = 4;
      data->Teams.Set(name, team);
    }
    LobbyPropertyData map;
    map.Label = "Map";
    // The key ties the editor to the lobby property of the same name; changes of other keys must
    // not touch it.
    map.PropertyKey = "zull.mapName";
    map.Options = std::vector<std::string>{"Fjord", "Glacier"};
    data->Controls = std::vector<LobbyPropertyData>{map};
    data->EnableReadySystem = true;
    data->EnableTeamSwitching = true;
    data->EnableManualStart = true;
  }
  ~LobbyWindow() override {
    engine::DestroyImmediate(&windows.canvas->gameObject());
    ui::EventSystem::Reset();
  }

  // Setting the listener is what fills and shows the window, so members, flags and state have to
  // be in the packet before this call.
  void Open() {
    lobby = std::make_shared<JoinedLobby>(data, nullptr, std::weak_ptr<ZullLobbiesClient>());
    lobby->SetListener(windows.lobby->Listener());
  }
  LobbyUi& Window() { return *windows.lobby; }
  // The lookup is dereferenced unchecked, so the member must be shown in the window at that
  // moment.
  LobbyUserUi& Row(const std::string& name) { return *Window().Users.Find(name)->Get(); }
  LobbyTeamUi& Panel(const std::string& name) { return *Window().Teams.Find(name)->Get(); }
  static bool Visible(const engine::Ref<ui::Button>& button) { return button->gameObject().activeSelf(); }
  // The team panel a row sits under.
  std::string TeamOf(const std::string& name) {
    for (const auto& [team, panel] : Window().Teams)
      if (Row(name).transform().parent() == panel->UsersLayoutGroup.Get()) return team;
    return "(none)";
  }

  engine::Engine engine;
  LobbyWindowsTemplate windows;
  std::shared_ptr<LobbyDataPacket> data = std::make_shared<LobbyDataPacket>();
  std::shared_ptr<JoinedLobby> lobby;
};

TEST_F(LobbyWindow, SetupShowsTeamsMembersAndTheButtonsOfThisClient) {
  data->Players.Set("ana", Member("ana", "Red", true));
  data->Players.Set("bo", Member("bo", "Blue"));
  data->Players.Set("cy", Member("cy", "Blue"));
  Open();
  ASSERT_TRUE(Window().gameObject().activeSelf());
  EXPECT_EQ(Window().LobbyName->text(), "Mead Hall");
  EXPECT_EQ(Window().PlayerCount->text(), "3 Players (8 Max)");
  EXPECT_EQ(Panel("Red").TeamName->text(), "Red (min: 1, max:4)");
  EXPECT_EQ(TeamOf("ana"), "Red");
  EXPECT_EQ(TeamOf("cy"), "Blue");
  EXPECT_EQ(Row("ana").Username->VisibleText(), "ana (Master)");
  EXPECT_EQ(Row("bo").Username->VisibleText(), "bo (You)");
  EXPECT_EQ(Row("ana").ReadyText->text(), "READY");
  EXPECT_EQ(Row("bo").ReadyText->text(), "NOT READY");
  // Not the master: no start; the own team's join button is hidden.
  EXPECT_FALSE(Visible(Window().StartButton));
  EXPECT_TRUE(Visible(Window().ReadyButton));
  EXPECT_FALSE(Visible(Window().PlayButton));
  EXPECT_TRUE(Visible(Panel("Red").JoinButton));
  EXPECT_FALSE(Visible(Panel("Blue").JoinButton));
  // The editors show the lobby's value only to the master for editing; an unknown value shows
  // the first option and keeps the real one.
  auto& editor = *windows.properties->Properties->FindComponent([](LobbyPropController&) { return true; });
  EXPECT_EQ(editor.Dropdown->value(), 0);
  EXPECT_EQ(editor.LastValue, "Longhouse");
  EXPECT_FALSE(editor.Dropdown->interactable());

  // The packet is changed before the window is told, because the call carries only a name. The
  // mark then moves from ana to bo, and the start button and the editor open up without a new
  // Setup.
  lobby->Data()->GameMaster = "bo";
  Window().OnMasterChanged("bo");
  EXPECT_EQ(Row("bo").Username->VisibleText(), "bo (You) (Master)");
  EXPECT_EQ(Row("ana").Username->VisibleText(), "ana");
  EXPECT_TRUE(Visible(Window().StartButton));
  EXPECT_TRUE(editor.Dropdown->interactable());
}

TEST_F(LobbyWindow, ReadySystemOffHidesTheButtonAndEveryIndicatorAndSwitchingOffHidesJoins) {
  data->EnableReadySystem = false;
  data->EnableTeamSwitching = false;
  data->Players.Set("bo", Member("bo", "Blue"));
  Open();
  EXPECT_FALSE(Visible(Window().ReadyButton));
  EXPECT_FALSE(Row("bo").ReadyBackground->gameObject().activeSelf());
  // bo is in Blue, so with switching on Red's button would be visible; here it is hidden by the
  // flag alone.
  EXPECT_FALSE(Visible(Panel("Red").JoinButton));
  EXPECT_FALSE(Visible(Panel("Blue").JoinButton));
}

TEST_F(LobbyWindow, UserTextsShowLiterallyInsideTheWindowsOwnMarkup) {
  data->CurrentUserUsername = "<color=red>bo</color>";
  // The same string serves as key, member name and current user, as the row gets its "(You)" only
  // when the names match.
  data->Players.Set(data->CurrentUserUsername, Member(data->CurrentUserUsername, "Blue"));
  data->LobbyName = "<b>Hall</b>";
  Open();
  // If the tags in the name took effect, the visible text would be just "bo (You)".
  EXPECT_EQ(Row(data->CurrentUserUsername).Username->VisibleText(), "<color=red>bo</color> (You)");
  EXPECT_EQ(Window().LobbyName->VisibleText(), "<b>Hall</b>");
}

TEST_F(LobbyWindow, DataThatBreaksTheLobbysRulesIsLeftOutWithAnErrorLine) {
  support::PackageLogCapture capture;
  // Counts the lines that contain the text, each at most once, so a result of 1 also proves that
  // the error was not repeated.
  const auto logs = [&capture](const std::string& text) {
    int count = 0;
    for (const auto& line : capture.Lines()) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  };
  // Only Red and Blue exist, so ana's team is unknown and she gets no row. bo is missing from the
  // members altogether, which leaves cy as the single player counted.
  data->Players.Set("ana", Member("ana", "Green"));
  data->Players.Set("cy", Member("cy", "Red"));
  Open();
  EXPECT_EQ(logs("a team the lobby does not list: ana"), 1);
  EXPECT_EQ(logs("does not list this client among its members: bo"), 1);
  EXPECT_FALSE(Window().Users.ContainsKey("ana"));
  EXPECT_EQ(Window().PlayerCount->text(), "1 Players (8 Max)");

  // The second join names another team on purpose: the whole event has to be dropped, so cy stays
  // in Red and the count stays at 1.
  Window().OnMemberJoined(Member("cy", "Blue"));
  EXPECT_EQ(logs("joining twice: cy"), 1);
  EXPECT_EQ(TeamOf("cy"), "Red");
  EXPECT_EQ(Window().PlayerCount->text(), "1 Players (8 Max)");
}

TEST_F(LobbyWindow, MembersComeAndGoOnPooledRowsAndMoveBetweenTeams) {
  data->Players.Set("bo", Member("bo", "Blue"));
  Open();
  const auto dan = Member("dan", "Red");
  Window().OnMemberJoined(dan);
  // The address is kept because the row can no longer be looked up by name once dan has left. The
  // row is only hidden then, and the next join has to take the same object again.
  LobbyUserUi* first = &Row("dan");
  EXPECT_EQ(Window().PlayerCount->text(), "2 Players (8 Max)");
  Window().OnMemberLeft(dan);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(Window().PlayerCount->text(), "1 Players (8 Max)");
  Window().OnMemberJoined(dan);
  EXPECT_EQ(&Row("dan"), first);

  (*data->Players.Find("bo"))->Team = "Red";
  // bo is this client, so the move also swaps the join buttons: Red's hides as the own team's and
  // Blue's appears.
  Window().OnMemberTeamChanged(*data->Players.Find("bo"), *data->Teams.Find("Red"));
  EXPECT_EQ(TeamOf("bo"), "Red");
  EXPECT_FALSE(Visible(Panel("Red").JoinButton));
  EXPECT_TRUE(Visible(Panel("Blue").JoinButton));
}

TEST_F(LobbyWindow, PlayShowsForARunningGameWhichJoinsByItselfOnlyWhenItStartsWhileOpen) {
  data->Players.Set("bo", Member("bo", "Blue"));
  data->LobbyState = LobbyState::GameInProgress;
  Open();
  EXPECT_TRUE(Visible(Window().PlayButton));
  EXPECT_FALSE(Visible(Window().ReadyButton));

  data->LobbyState = LobbyState::Preparations;
  // A repeated Setup on the same lobby has to undo what the running game had shown: the play
  // button goes and the ready marks return.
  Window().Setup(lobby);
  EXPECT_FALSE(Visible(Window().PlayButton));
  EXPECT_TRUE(Row("bo").ReadyBackground->gameObject().activeSelf());
  data->LobbyState = LobbyState::GameInProgress;
  // The same state now arrives as an event instead of through Setup, and has to lead to the same
  // buttons.
  Window().OnLobbyStateChange(LobbyState::GameInProgress);
  EXPECT_TRUE(Visible(Window().PlayButton));
  EXPECT_FALSE(Row("bo").ReadyBackground->gameObject().activeSelf());
}

TEST_F(LobbyWindow, ChatKeepsTheLastTwentyLinesReusingTheOldestLabel) {
  data->Players.Set("bo", Member("bo", "Blue"));
  Open();
  auto& chat = *windows.chat;
  for (int i = 1; i <= 20; ++i) chat.OnMessageReceived(Line("Bob", "line " + std::to_string(i)));
  ui::Label* oldest = chat.Lines().front().Get();
  chat.OnMessageReceived(Line("Bob", "hi"));
  ASSERT_EQ(chat.Lines().size(), 20u);
  EXPECT_EQ(chat.Lines().back().Get(), oldest);
  EXPECT_EQ(oldest->text(), "[Bob]: hi");
  // Reusing a label is not enough: it must also become the last child, or the newest message would
  // be drawn at the top.
  EXPECT_EQ(&oldest->transform(), &chat.MessagesList->GetChild(chat.MessagesList->childCount() - 1));

  struct Case {
    LobbyChatPacket packet;
    ui::Color errorColor;
    std::string text;
  };
  // Colours are written as two hex digits per channel with alpha last: bytes 0, 128, 255, 51 give
  // 0080FF33. In player text an empty bold pair is put after each "<", so "<i>x" becomes
  // "<<b></b>i>x" and no longer forms a tag.
  const std::vector<Case> cases = {
      {Line("Bob", "hi", true), ui::Color{1, 0, 0, 1}, "<color=#FF0000FF>[Bob]: hi</color>"},
      {Line("Bob", "hi", true), ui::Color::FromBytes(0, 128, 255, 51), "<color=#0080FF33>[Bob]: hi</color>"},
      {Line("<b>Eve", "<i>x"), ui::Color{1, 0, 0, 1}, "[<<b></b>b>Eve]: <<b></b>i>x"},
  };
  for (const auto& c : cases) {
    chat.ErrorColor = c.errorColor;
    EXPECT_EQ(chat.GenerateMessageText(c.packet), c.text);
  }
  chat.ErrorColor = ui::Color::FromBytes(0, 255, 0);
  // ErrorColor is green at this point and the line still comes out red, so WriteError does not
  // follow that field.
  chat.WriteError("lost");
  EXPECT_EQ(chat.Lines().back()->text(), "<color=#FF0000FF>[Error] lost</color>");

  chat.Clear();
  for (const auto& line : chat.Lines()) EXPECT_FALSE(line->gameObject().activeSelf());
}

TEST_F(LobbyWindow, ChatEnterKeysFocusTheInputByTheirRules) {
  data->Players.Set("bo", Member("bo", "Blue"));
  Open();
  auto& chat = *windows.chat;
  auto& input = *chat.InputField;
  // Returns whether pressing the key focuses the input. Focus is dropped first so that an earlier
  // press cannot count, and it is read after the frame with the key down but before the one that
  // handles the release. Each call runs two frames.
  const auto press = [&](engine::KeyCode key) {
    input.DeactivateInputField();
    engine::Input::QueueKey(key, true);
    engine.Step(1.0 / 30);
    engine::Input::QueueKey(key, false);
    const bool focused = input.isFocused();
    engine.Step(1.0 / 30);
    return focused;
  };
  EXPECT_TRUE(press(engine::KeyCode::Return));
  EXPECT_TRUE(press(engine::KeyCode::KeypadEnter));
  // The switch governs Return only; the keypad's Enter still focuses the input.
  chat.FocusOnEnterClick = false;
  EXPECT_FALSE(press(engine::KeyCode::Return));
  EXPECT_TRUE(press(engine::KeyCode::KeypadEnter));

  // Sending empties the input and blocks focusing for a moment; an empty line sends nothing.
  chat.OnSendClick();
  // The input is still empty, so nothing was sent and no block on focusing began.
  EXPECT_TRUE(chat.FocusAllowed());
  input.SetText("hail");
  chat.OnSendClick();
  EXPECT_EQ(input.text(), "");
  EXPECT_FALSE(input.isFocused());
  EXPECT_FALSE(chat.FocusAllowed());
  EXPECT_FALSE(press(engine::KeyCode::KeypadEnter));
  // Together with the two frames of the last press this makes 8 frames, or about 0.27 s of engine
  // time since sending, which must be longer than the block.
  for (int i = 0; i < 6; ++i) engine.Step(1.0 / 30);
  EXPECT_TRUE(chat.FocusAllowed());
  EXPECT_TRUE(press(engine::KeyCode::KeypadEnter));
}

TEST_F(LobbyWindow, PropertyChangesReachTheFirstEditorOfTheirKeyOnly) {
  data->Players.Set("bo", Member("bo", "Blue"));
  Open();
  auto& editor = *windows.properties->Properties->FindComponent([](LobbyPropController&) { return true; });
  Window().OnLobbyPropertyChanged("zull.mapName", "Glacier");
  EXPECT_EQ(editor.LastValue, "Glacier");
  EXPECT_EQ(editor.Dropdown->value(), 1);
  EXPECT_EQ(editor.Dropdown->captionText->text(), "Glacier");
  // "Fjord" is a valid option of the map editor, so an editor that ignored the key would visibly
  // change here.
  Window().OnLobbyPropertyChanged("zull.other", "Fjord");
  EXPECT_EQ(editor.LastValue, "Glacier");
}

}  // namespace
}  // namespace Tessel::MasterServer
