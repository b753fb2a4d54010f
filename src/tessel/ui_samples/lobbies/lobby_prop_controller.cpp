/*
 * Keeps one drop-down in step with one lobby property. LastValue is the value last given to
 * UpdateValue, and a user's choice leaves it alone while the request runs, so a refusal can bring
 * it back. Setup has to come before UpdateValue, because the value is looked up among the options
 * Setup adds.
 */
#include "tessel/ui_samples/lobbies/lobby_prop_controller.h"

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/dropdown_text.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

void LobbyPropController::Awake() {
  const engine::Ref<LobbyPropController> self(this);
  if (auto* dropdown = Dropdown.Get())
    changed_ = dropdown->onValueChanged.Add([self](int) {
      if (auto* row = self.Get()) row->OnValueChanged();
    });
}

void LobbyPropController::RemapReferences(const engine::ObjectMap& map) {
  // Lobby is not remapped here; Setup finds it among the parents when it is unset.
  map.Remap(Label);
  map.Remap(Dropdown);
}

void LobbyPropController::Setup(const LobbyPropertyData& data) {
  if (Lobby == nullptr) Lobby = engine::Ref<LobbyUi>(gameObject().GetComponentInParent<LobbyUi>());
  RawData = data;
  // Lets a search by key pass over rows that Setup has not filled.
  holdsProperty_ = true;
  if (auto* label = Label.Get()) label->SetPlainText(data.Label);
  if (auto* dropdown = Dropdown.Get()) {
    dropdown->ClearOptions();
    // A property without an option list gets an empty drop-down.
    dropdown->AddOptions(data.Options.value_or(std::vector<std::string>{}));
  }
}

void LobbyPropController::UpdateValue(const std::string& value) {
  LastValue = value;
  auto* dropdown = Dropdown.Get();
  if (dropdown == nullptr) return;
  // A value that matches no option selects index 0, though LastValue still holds the value itself.
  // With options A and B, the value B selects 1 and C selects 0.
  int index = 0;
  for (std::size_t i = 0; i < dropdown->options.size(); ++i) {
    if (dropdown->options[i].text == value) {
      index = static_cast<int>(i);
      break;
    }
  }
  // Set without notification, so a value that came from the lobby does not run OnValueChanged and
  // go back as a request.
  dropdown->SetValueWithoutNotify(index);
  dropdown->RefreshShownValue();
}

void LobbyPropController::AllowEditing(bool allowed) {
  if (auto* dropdown = Dropdown.Get()) dropdown->SetInteractable(allowed);
}

void LobbyPropController::RestoreLastValue() { UpdateValue(LastValue); }

void LobbyPropController::OnValueChanged() {
  const std::string shown = DropdownText::Shown(Dropdown);
  // Picking the current value again sends nothing, which also avoids a loading line for no change.
  if (shown == LastValue) return;
  auto* lobby = Lobby.Get();
  if (lobby == nullptr || lobby->JoinedLobby == nullptr) return;
  auto loading = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Updating"));
  const engine::Ref<LobbyPropController> self(this);
  lobby->JoinedLobby->SetLobbyProperty(
      RawData.PropertyKey, shown, [self, loading](bool successful, const std::optional<std::string>& error) {
        loading->Finish();
        // On success LastValue is left alone here, as the new value arrives through UpdateValue.
        if (successful) return;
        const std::string text = error.value_or("Unknown error");
        DialogBoxUi::ShowError(text);
        Logs::Error(text);
        if (auto* row = self.Get()) row->RestoreLastValue();
      });
}

}  // namespace Tessel::MasterServer
