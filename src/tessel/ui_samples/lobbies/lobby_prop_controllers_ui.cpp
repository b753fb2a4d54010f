/*
 * Builds one row per lobby property and routes later value and permission changes to those rows.
 * Awake has to create the list first; without a template or a group there is none, and the other
 * methods leave the rows alone. The permission is also stored here, so rows generated later start
 * with it.
 */
#include "tessel/ui_samples/lobbies/lobby_prop_controllers_ui.h"

#include "engine/game_object.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"

namespace Tessel::MasterServer {

void LobbyPropControllersUi::Awake() {
  if (PropTemplate != nullptr && PropertiesGroup != nullptr)
    Properties.emplace(PropTemplate->gameObject(), *PropertiesGroup);
  if (Lobby == nullptr) Lobby = engine::Ref<LobbyUi>(gameObject().GetComponentInParent<LobbyUi>());
}

void LobbyPropControllersUi::Setup(const std::vector<LobbyPropertyData>& controls) {
  if (!Properties) return;
  auto* lobby = Lobby.Get();
  Properties->Generate(controls, [this, lobby](const LobbyPropertyData& data, LobbyPropController& row) {
    row.Setup(data);
    row.AllowEditing(AllowEditing);
    // Stays empty when no lobby is joined, when the lobby has no properties or when it lacks this
    // key.
    std::string value;
    if (lobby != nullptr && lobby->JoinedLobby != nullptr && lobby->JoinedLobby->Data()->LobbyProperties)
      if (const auto* current = lobby->JoinedLobby->Data()->LobbyProperties->Find(data.PropertyKey))
        value = *current;
    row.UpdateValue(value);
  });
}

void LobbyPropControllersUi::OnPropertyChange(const std::string& key, const std::string& value) {
  if (!Properties) return;
  // Rows that were not set up are passed over, so a leftover default key cannot match. A key
  // without a row is ignored.
  if (auto* row = Properties->FindComponent([&key](LobbyPropController& candidate) {
        return candidate.HoldsProperty() && candidate.RawData.PropertyKey == key;
      }))
    row->UpdateValue(value);
}

void LobbyPropControllersUi::OnAllowEditingChange(bool allowed) {
  if (Properties) Properties->Iterate([allowed](LobbyPropController& row) { row.AllowEditing(allowed); });
}

void LobbyPropControllersUi::SetAllowEditing(bool allowed) {
  AllowEditing = allowed;
  OnAllowEditingChange(allowed);
}

}  // namespace Tessel::MasterServer
