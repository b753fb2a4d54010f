/*
 * Shows a team's name and size limits and asks the lobby to move this client when the join button
 * is clicked. Setup stores the name the lobby lists the team under, and the request sends that
 * name rather than the label's text. Reset shows the header again before the panel returns to its
 * pool.
 */
#include "tessel/ui_samples/lobbies/lobby_team_ui.h"

#include "engine/object_map.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

void LobbyTeamUi::Awake() {
  if (Lobby == nullptr) Lobby = engine::Ref<LobbyUi>(gameObject().GetComponentInParent<LobbyUi>());
  const engine::Ref<LobbyTeamUi> self(this);
  if (auto* button = JoinButton.Get())
    joinClick_ = button->onClick.Add([self] {
      if (auto* panel = self.Get()) panel->OnJoinClick();
    });
}

void LobbyTeamUi::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(TeamName);
  map.Remap(UsersLayoutGroup);
  map.Remap(Header);
  map.Remap(JoinButton);
}

void LobbyTeamUi::Setup(const std::string& name, const std::shared_ptr<LobbyTeamData>& team) {
  Name = name;
  RawData = team;
  // Reads RawData, so it has to follow the assignment above.
  UpdateName();
  // Set both ways because panels are reused: with the option on, an empty name hides the header
  // and Red shows it.
  if (auto* header = Header.Get()) header->SetActive(!(name.empty() && DisableHeaderIfNameIsEmpty));
}

void LobbyTeamUi::UpdateName() {
  auto* label = TeamName.Get();
  if (label == nullptr || RawData == nullptr) return;
  std::string text = RawData->Name;
  // A team Red with limits 1 and 4 reads "Red (min: 1, max:4)".
  if (ShowMinMax)
    text += " (min: " + std::to_string(RawData->MinPlayers) + ", max:" + std::to_string(RawData->MaxPlayers) +
            ")";
  label->SetPlainText(std::move(text));
}

void LobbyTeamUi::Reset() {
  if (auto* header = Header.Get()) header->SetActive(true);
}

void LobbyTeamUi::OnJoinClick() {
  auto* lobby = Lobby.Get();
  if (lobby == nullptr || lobby->JoinedLobby == nullptr) return;
  auto loading = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Switching teams"));
  // Only the promise is captured, so the reply can be handled after the panel is gone. Success
  // changes nothing here; the window moves the row in OnMemberTeamChanged.
  lobby->JoinedLobby->JoinTeam(Name, [loading](bool successful, const std::optional<std::string>& error) {
    loading->Finish();
    if (successful) return;
    const std::string text = error.value_or("Unknown error");
    DialogBoxUi::ShowError(text);
    Logs::Error(text);
  });
}

}  // namespace Tessel::MasterServer
