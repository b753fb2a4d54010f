/*
 * Keeps a window in step with a joined lobby. The lobby calls a forwarding listener, which passes
 * its events to the window: Initialize rebuilds the whole view, and later events change only the
 * parts they touch. Teams and Users map names to pooled panels and rows, so these are stored back
 * in their pools before the maps are cleared. Clicks on ready, start and leave only send requests;
 * the view follows when the lobby reports the change.
 */
#include "tessel/ui_samples/lobbies/lobby_ui.h"

#include "engine/game_object.h"
#include "tessel/demos/common/room_connector.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/lobbies/lobby_chat_ui.h"
#include "tessel/ui_samples/lobbies/lobby_prop_controllers_ui.h"
#include "tessel/ui_samples/lobbies/lobby_team_ui.h"
#include "tessel/ui_samples/lobbies/lobby_text.h"
#include "tessel/ui_samples/lobbies/lobby_user_ui.h"

namespace Tessel::MasterServer {

namespace {

// The window as a lobby's listener: the lobby holds it weakly, the window owns it, and it
// forwards only while the window is alive.
class Forwarder final : public ILobbyListener {
 public:
  explicit Forwarder(LobbyUi& window) : window_(&window) {}

  void Initialize(const std::shared_ptr<JoinedLobby>& lobby) override {
    if (auto* w = window_.Get()) w->Initialize(lobby);
  }
  void OnMemberPropertyChanged(const std::shared_ptr<LobbyMemberData>& member, const std::string& property,
                               const std::string& value) override {
    if (auto* w = window_.Get()) w->OnMemberPropertyChanged(member, property, value);
  }
  void OnMemberJoined(const std::shared_ptr<LobbyMemberData>& member) override {
    if (auto* w = window_.Get()) w->OnMemberJoined(member);
  }
  void OnMemberLeft(const std::shared_ptr<LobbyMemberData>& member) override {
    if (auto* w = window_.Get()) w->OnMemberLeft(member);
  }
  void OnLobbyLeft() override {
    if (auto* w = window_.Get()) w->OnLobbyLeft();
  }
  void OnChatMessageReceived(const LobbyChatPacket& packet) override {
    if (auto* w = window_.Get()) w->OnChatMessageReceived(packet);
  }
  void OnLobbyPropertyChanged(const std::string& property, const std::string& value) override {
    if (auto* w = window_.Get()) w->OnLobbyPropertyChanged(property, value);
  }
  void OnMasterChanged(const std::string& masterUsername) override {
    if (auto* w = window_.Get()) w->OnMasterChanged(masterUsername);
  }
  void OnMemberReadyStatusChanged(const std::shared_ptr<LobbyMemberData>& member, bool isReady) override {
    if (auto* w = window_.Get()) w->OnMemberReadyStatusChanged(member, isReady);
  }
  void OnMemberTeamChanged(const std::shared_ptr<LobbyMemberData>& member,
                           const std::shared_ptr<LobbyTeamData>& team) override {
    if (auto* w = window_.Get()) w->OnMemberTeamChanged(member, team);
  }
  void OnLobbyStatusTextChanged(const std::string& statusText) override {
    if (auto* w = window_.Get()) w->OnLobbyStatusTextChanged(statusText);
  }
  void OnLobbyStateChange(LobbyState state) override {
    if (auto* w = window_.Get()) w->OnLobbyStateChange(state);
  }

 private:
  engine::Ref<LobbyUi> window_;
};

// An unassigned button is skipped, so a window may leave some out.
void SetVisible(const engine::Ref<ui::Button>& button, bool visible) {
  if (auto* shown = button.Get()) shown->gameObject().SetActive(visible);
}

}  // namespace

void LobbyUi::Awake() { InitializeCollectionsIfNecessary(); }

const std::shared_ptr<ILobbyListener>& LobbyUi::Listener() {
  // Made once and then reused, so OnDestroy can tell by comparing pointers whether this window is
  // still the lobby's listener.
  if (listener_ == nullptr) listener_ = std::make_shared<Forwarder>(*this);
  return listener_;
}

void LobbyUi::OnDestroy() {
  // Detaches only the window's own forwarder, as another listener may have been set on the lobby
  // since.
  if (JoinedLobby != nullptr && listener_ != nullptr && JoinedLobby->Listener() == listener_)
    JoinedLobby->SetListener(nullptr);
}

void LobbyUi::InitializeCollectionsIfNecessary() {
  // Can be called repeatedly: a pool is built once, as soon as its template is set. Reset calls
  // this too, so building the view does not depend on Awake having run.
  if (!TeamsPool && TeamTemplate != nullptr) TeamsPool.emplace(TeamTemplate.Get());
  if (!UsersPool && UserTemplate != nullptr) UsersPool.emplace(UserTemplate.Get());
}

void LobbyUi::Initialize(const std::shared_ptr<MasterServer::JoinedLobby>& lobby) {
  // Set before Setup, because the update methods it calls read this member and not the argument.
  JoinedLobby = lobby;
  gameObject().SetActive(true);
  Setup(lobby);
}

void LobbyUi::Reset() {
  InitializeCollectionsIfNecessary();
  SetVisible(PlayButton, false);
  if (auto* label = LobbyName.Get()) label->SetText("");
  for (const auto& [name, panel] : Teams) {
    if (auto* shown = panel.Get()) {
      shown->Reset();
      // Stored while the map still lists the panel; clearing the map first would lose the
      // reference needed to give it back. Rows follow the same order.
      TeamsPool->Store(*shown);
    }
  }
  for (const auto& [name, row] : Users) {
    if (auto* shown = row.Get()) {
      shown->Reset();
      UsersPool->Store(*shown);
    }
  }
  Teams.Clear();
  Users.Clear();
  if (auto* chat = Chat.Get()) chat->Clear();
}

void LobbyUi::Setup(const std::shared_ptr<MasterServer::JoinedLobby>& lobby) {
  // Gives the former lobby's panels and rows back first, so the new ones can reuse them.
  Reset();
  const auto& data = *lobby->Data();
  // Recorded before OnLobbyStateChange is called below, which uses it to decide whether to join
  // the game unasked.
  gameWasRunningWhenOpened_ = lobby->State() == LobbyState::GameInProgress;
  // Needed before any row is made, since CreateMemberView compares each username with it.
  CurrentUser = data.CurrentUserUsername;
  if (auto* label = LobbyName.Get()) label->SetPlainText(lobby->LobbyName().value_or(""));
  if (auto* label = LobbyType.Get()) label->SetPlainText(data.LobbyType);
  // Panels come before members, because a member's row is placed in the panel found in Teams.
  for (const auto& [name, team] : lobby->Teams()) Teams.Set(name, CreateTeamView(name, team));
  for (const auto& [name, member] : lobby->Members())
    if (auto row = CreateMemberView(member); row != nullptr) Users.Set(name, row);
  if (auto* editors = PropControllers.Get())
    editors->Setup(data.Controls.value_or(std::vector<LobbyPropertyData>{}));
  // A client missing from the member list is logged, and the rest of the window is still built.
  if (const auto* self = lobby->Members().Find(CurrentUser)) {
    IsReady = (*self)->IsReady;
  } else {
    Logs::Error("Lobby data does not list this client among its members: " + CurrentUser);
  }
  OnLobbyStateChange(lobby->State());
  OnMasterChanged(data.GameMaster);
  UpdateTeamJoinButtons();
  UpdateReadyButton();
  UpdateStartGameButton();
  UpdatePlayerCount();
}

engine::Ref<LobbyTeamUi> LobbyUi::CreateTeamView(const std::string& name,
                                                 const std::shared_ptr<LobbyTeamData>& team) {
  LobbyTeamUi& panel = TeamsPool->GetResource();
  panel.Lobby = engine::Ref<LobbyUi>(this);
  panel.Setup(name, team);
  panel.gameObject().SetActive(true);
  panel.transform().SetParent(TeamsLayoutGroup.Get(), false);
  // A pooled panel may keep an old place among its siblings; moving each to the end makes the
  // panels follow the lobby's team order.
  panel.transform().SetAsLastSibling();
  return engine::Ref<LobbyTeamUi>(&panel);
}

LobbyTeamUi* LobbyUi::TeamPanelOf(const LobbyMemberData& member) const {
  // Gives null, after logging, when the team is not listed or its panel is gone. The caller then
  // makes no row.
  const auto* panel = Teams.Find(member.Team);
  if (panel == nullptr || panel->Get() == nullptr) {
    Logs::Error("Lobby data names a member of a team the lobby does not list: " + member.Username);
    return nullptr;
  }
  return panel->Get();
}

engine::Ref<LobbyUserUi> LobbyUi::CreateMemberView(const std::shared_ptr<LobbyMemberData>& member) {
  LobbyTeamUi* team = TeamPanelOf(*member);
  // Tested before a row is taken, so a member without a team takes nothing out of the pool.
  if (team == nullptr) return {};
  LobbyUserUi& row = UsersPool->GetResource();
  // A pooled row can still carry an earlier member's state, so it is reset before it is filled.
  row.Reset();
  row.gameObject().SetActive(true);
  row.Setup(member);
  row.IsCurrentPlayer = member->Username == CurrentUser;
  row.IsMaster = JoinedLobby != nullptr && member->Username == JoinedLobby->Data()->GameMaster;
  // OnReadyClick sends the opposite of this flag, so it has to match the client's own row from the
  // start.
  if (row.IsCurrentPlayer) IsReady = member->IsReady;
  row.transform().SetParent(team->UsersLayoutGroup.Get(), false);
  row.transform().SetAsLastSibling();
  row.SetReadyStatusVisibility(ReadyStatesVisible());
  // The text depends on the two flags set above, so it is made after them.
  if (auto* label = row.Username.Get()) label->SetText(GenerateUsernameText(row));
  return engine::Ref<LobbyUserUi>(&row);
}

std::string LobbyUi::GenerateUsernameText(const LobbyUserUi& row) {
  // Only the username is made literal; the suffixes are the window's own text and may hold markup.
  // For the current player who is also master, CurrentPlayerText comes before MasterText.
  std::string text = LobbyText::Literal(row.RawData != nullptr ? row.RawData->Username : std::string());
  if (row.IsCurrentPlayer) text += CurrentPlayerText;
  if (row.IsMaster) text += MasterText;
  return text;
}

bool LobbyUi::ReadyStatesVisible() const {
  return JoinedLobby != nullptr && JoinedLobby->State() == LobbyState::Preparations &&
         JoinedLobby->Data()->EnableReadySystem;
}

LobbyUserUi* LobbyUi::CurrentRow() const {
  // Gives null when this client has no row, for example because its team was not listed. Callers
  // then treat it as neither ready nor master.
  const auto* row = Users.Find(CurrentUser);
  return row != nullptr ? row->Get() : nullptr;
}

void LobbyUi::UpdateTeamJoinButtons() {
  if (JoinedLobby == nullptr) return;
  const auto& data = *JoinedLobby->Data();
  const auto* self = data.Players.Find(CurrentUser);
  for (const auto& [name, panel] : Teams) {
    auto* shown = panel.Get();
    if (shown == nullptr) continue;
    // With switching enabled and this client in Red, the button on Red hides and the one on Blue
    // shows. A client missing from the data owns no team, so no panel is excluded.
    const bool own = self != nullptr && (*self)->Team == name;
    SetVisible(shown->JoinButton, data.EnableTeamSwitching && !own);
  }
}

void LobbyUi::UpdateReadyButton() {
  if (JoinedLobby == nullptr) return;
  SetVisible(ReadyButton,
             JoinedLobby->Data()->EnableReadySystem && JoinedLobby->State() == LobbyState::Preparations);
  const auto* row = CurrentRow();
  // The tick follows the row rather than the window's IsReady, so the row has to be updated before
  // this runs.
  if (auto* tick = ReadyButtonTick.Get()) tick->gameObject().SetActive(row != nullptr && row->IsReady);
}

void LobbyUi::UpdateStartGameButton() {
  if (JoinedLobby == nullptr) return;
  const auto* row = CurrentRow();
  SetVisible(StartButton, row != nullptr && row->IsMaster && JoinedLobby->Data()->EnableManualStart &&
                              JoinedLobby->State() == LobbyState::Preparations);
}

void LobbyUi::UpdatePlayButton() {
  if (JoinedLobby == nullptr) return;
  SetVisible(PlayButton, JoinedLobby->State() == LobbyState::GameInProgress);
}

void LobbyUi::UpdateControls() {
  auto* editors = gameObject().GetComponentInChildren<LobbyPropControllersUi>(true);
  if (editors == nullptr || JoinedLobby == nullptr) return;
  // Depends on both the master and the lobby's state, so the handlers for either change call
  // UpdateControls.
  editors->SetAllowEditing(CurrentUser == JoinedLobby->Data()->GameMaster &&
                           JoinedLobby->State() == LobbyState::Preparations);
}

void LobbyUi::UpdatePlayerCount() {
  if (auto* label = PlayerCount.Get()) {
    const int32_t max = JoinedLobby != nullptr ? JoinedLobby->Data()->MaxPlayers : 0;
    // Counts rows, so a member left out for an unlisted team is not included. Three rows and a
    // limit of 8 read "3 Players (8 Max)"; without a lobby the limit shows as 0.
    label->SetText(std::to_string(Users.Count()) + " Players (" + std::to_string(max) + " Max)");
  }
}

void LobbyUi::UpdatePlayerStates() {
  const bool visible = ReadyStatesVisible();
  for (const auto& [name, row] : Users)
    if (auto* shown = row.Get()) shown->SetReadyStatusVisibility(visible);
}

// Member properties have no place in this view, so the event changes nothing.
void LobbyUi::OnMemberPropertyChanged(const std::shared_ptr<LobbyMemberData>&, const std::string&,
                                      const std::string&) {}

void LobbyUi::OnMemberJoined(const std::shared_ptr<LobbyMemberData>& member) {
  // A second row under the same name would replace the first in Users, leaving the first on screen
  // with no entry through which to store it.
  if (Users.ContainsKey(member->Username)) {
    Logs::Error("Lobby data has a user joining twice: " + member->Username);
    return;
  }
  if (auto row = CreateMemberView(member); row != nullptr) Users.Set(member->Username, row);
  UpdateStartGameButton();
  UpdatePlayerCount();
}

void LobbyUi::OnMemberLeft(const std::shared_ptr<LobbyMemberData>& member) {
  if (const auto* row = Users.Find(member->Username)) {
    // The pointer row refers to an entry in Users, so the view is stored before Remove takes that
    // entry away.
    if (auto* shown = row->Get()) UsersPool->Store(*shown);
    Users.Remove(member->Username);
  }
  UpdateStartGameButton();
  UpdatePlayerCount();
}

// Only hides the window; the rows, panels and JoinedLobby stay until the next Initialize replaces
// them.
void LobbyUi::OnLobbyLeft() { gameObject().SetActive(false); }

void LobbyUi::OnChatMessageReceived(const LobbyChatPacket& packet) {
  if (auto* chat = Chat.Get()) chat->OnMessageReceived(packet);
}

void LobbyUi::OnLobbyPropertyChanged(const std::string& property, const std::string& value) {
  if (auto* editors = PropControllers.Get()) editors->OnPropertyChange(property, value);
}

void LobbyUi::OnMasterChanged(const std::string& masterUsername) {
  const bool readySystem = JoinedLobby != nullptr && JoinedLobby->Data()->EnableReadySystem;
  for (const auto& [name, row] : Users) {
    auto* shown = row.Get();
    if (shown == nullptr) continue;
    shown->SetReadyStatusVisibility(readySystem);
    shown->IsMaster = name == masterUsername;
    // Rebuilt for each live row, since the former master loses the suffix and the new one gains
    // it.
    if (auto* label = shown->Username.Get()) label->SetText(GenerateUsernameText(*shown));
  }
  // Reads IsMaster from the client's own row, so it has to follow the loop.
  UpdateStartGameButton();
  UpdateControls();
}

void LobbyUi::OnMemberReadyStatusChanged(const std::shared_ptr<LobbyMemberData>& member, bool isReady) {
  const auto* row = Users.Find(member->Username);
  if (row == nullptr || row->Get() == nullptr) return;
  // Goes first, because the tick updated below is read from the row.
  row->Get()->SetReady(isReady);
  if (member->Username == CurrentUser) {
    IsReady = isReady;
    UpdateReadyButton();
  }
  UpdateStartGameButton();
}

void LobbyUi::OnMemberTeamChanged(const std::shared_ptr<LobbyMemberData>& member,
                                  const std::shared_ptr<LobbyTeamData>& team) {
  const auto* row = Users.Find(member->Username);
  if (row == nullptr || row->Get() == nullptr) return;
  // The panel is found by the team passed in, so the move does not depend on whether member->Team
  // has been changed yet.
  const auto* panel = Teams.Find(team->Name);
  if (panel == nullptr || panel->Get() == nullptr) {
    Logs::Error("Lobby data moves a member to a team the lobby does not list: " + member->Username);
    // The row stays under its former panel when the new one cannot be found.
    return;
  }
  row->Get()->transform().SetParent(panel->Get()->UsersLayoutGroup.Get(), false);
  if (member->Username == CurrentUser) UpdateReadyButton();
  UpdateTeamJoinButtons();
  UpdateStartGameButton();
}

void LobbyUi::OnLobbyStatusTextChanged(const std::string& statusText) {
  if (auto* label = GameStatus.Get()) label->SetPlainText(statusText);
}

void LobbyUi::OnLobbyStateChange(LobbyState state) {
  UpdateStartGameButton();
  UpdateReadyButton();
  UpdatePlayButton();
  UpdateControls();
  UpdatePlayerStates();
  // A window opened in Preparations asks for access by itself when the state turns to
  // GameInProgress. One opened during a game does not, and leaves joining to the play button.
  if (state == LobbyState::GameInProgress && AutoJoinGameWhenReady && !gameWasRunningWhenOpened_)
    OnPlayClick();
}

void LobbyUi::OnReadyClick() {
  // IsReady is not changed here; that happens in OnMemberReadyStatusChanged, so a refused request
  // leaves the window as it was.
  if (JoinedLobby != nullptr) JoinedLobby->SetReadyStatus(!IsReady);
}

void LobbyUi::OnStartGameClick() {
  if (JoinedLobby == nullptr) return;
  // The callback captures nothing and can run after the window is gone. A success is left to the
  // lobby's state event.
  JoinedLobby->StartGame([](bool successful, const std::optional<std::string>& error) {
    if (!successful) Logs::Error(error.value_or("Unknown error"));
  });
}

void LobbyUi::OnPlayClick() {
  if (JoinedLobby == nullptr) return;
  const engine::Ref<LobbyUi> self(this);
  JoinedLobby->GetLobbyRoomAccess(
      [self](const std::shared_ptr<RoomAccessPacket>& access, const std::optional<std::string>& error) {
        // The access pointer decides the outcome, and a failure is logged even if the window no
        // longer exists.
        if (access == nullptr) return Logs::Error("Failed: " + error.value_or("Unknown error"));
        if (auto* window = self.Get()) window->OnRoomAccessReceived(access);
      });
}

void LobbyUi::OnRoomAccessReceived(const std::shared_ptr<RoomAccessPacket>& access) {
  // Connecting needs an existing connector instance; without one the access is not used.
  if (RoomConnector::Instance() != nullptr) RoomConnector::Connect(access);
}

void LobbyUi::OnLeaveClick() {
  // The window stays open until the lobby reports OnLobbyLeft, which hides it.
  if (JoinedLobby != nullptr) JoinedLobby->Leave();
}

}  // namespace Tessel::MasterServer
