/*
 * Fills the map drop-down from Maps, keeps the preview image in step with it, and turns a click
 * into a spawn request. OnCreateClick checks the progress window, the login, the name, the player
 * limit and the map in turn and returns at the first that fails, so no request leaves an invalid
 * form. Both drop-downs are read by the text they show, not by index. The reply comes back in a
 * callback that works on the progress window.
 */
#include "tessel/ui_samples/rooms/create_game_ui.h"

#include <charconv>

#include "engine/objects.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/auth/form_messages.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/dropdown_text.h"
#include "tessel/ui_samples/rooms/create_game_progress_ui.h"
#include "tessel/zull/zull.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

void CreateGameUi::Awake() {
  if (ProgressUi == nullptr)
    ProgressUi = engine::Ref<CreateGameProgressUi>(engine::FindObjectOfType<CreateGameProgressUi>(true));
  // The options must be in place before the closing OnMapChange call, which looks up the shown
  // text in Maps to set the first preview.
  if (auto* map = Map.Get()) {
    std::vector<std::string> names;
    for (const auto& entry : Maps) names.push_back(entry.Name);
    map->ClearOptions();
    map->AddOptions(names);
    const engine::Ref<CreateGameUi> self(this);
    // The handler holds a Ref instead of this, so a change reported after the form is gone does
    // nothing.
    mapChanged_ = map->onValueChanged.Add([self](int) {
      if (auto* form = self.Get()) form->OnMapChange();
    });
  }
  OnMapChange();
}

void CreateGameUi::OnEnable() {
  if (SetAsLastSiblingOnEnable) transform().SetAsLastSibling();
}

// Matches on the displayed text, so with duplicate names the first entry wins. The pointer leads
// into Maps and holds only until that vector is changed.
const CreateGameUi::MapSelection* CreateGameUi::SelectedMap() const {
  const std::string shown = DropdownText::Shown(Map);
  for (const auto& entry : Maps)
    if (entry.Name == shown) return &entry;
  return nullptr;
}

void CreateGameUi::OnMapChange() {
  const MapSelection* selected = SelectedMap();
  if (selected == nullptr) return Logs::Error("Invalid map selection");
  if (auto* image = MapImage.Get()) image->sprite = selected->Sprite;
}

void CreateGameUi::OnCreateClick() {
  if (ProgressUi == nullptr) return Logs::Error("You need to set a ProgressUi");
  const auto auth = Zull::Client().Auth;
  if (RequireAuthentication && (auth == nullptr || !auth->IsLoggedIn()))
    return DialogBoxUi::ShowError("You must be logged in to create a room");
  const std::string name = FormMessages::Trim(RoomName != nullptr ? RoomName->text() : std::string());
  const int length = static_cast<int>(name.size());
  // The empty check still rejects a blank name when MinNameLength is 0. Both bounds are inclusive
  // and count bytes after trimming, 3 to 14 by default.
  if (name.empty() || length < MinNameLength || length > MaxNameLength)
    return DialogBoxUi::ShowError("Invalid length of game name, shoul be between " +
                                  std::to_string(MinNameLength) + " and " + std::to_string(MaxNameLength));
  const std::string limitText = DropdownText::Shown(MaxPlayers);
  int limit = 0;
  const auto [end, ec] = std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
  // The whole text must be a number: "8" gives 8, while "8 players" stops at the space and becomes
  // 0, which the default lower limit of 2 then rejects.
  if (ec != std::errc{} || end != limitText.data() + limitText.size()) limit = 0;
  if (limit < MaxPlayersLowerLimit || limit > MaxPlayersUpperLimit)
    return DialogBoxUi::ShowError("Invalid number of max players. Value should be between " +
                                  std::to_string(MaxPlayersLowerLimit) + " and " +
                                  std::to_string(MaxPlayersUpperLimit));
  // Without a map from the list there is no scene to start.
  const MapSelection* map = SelectedMap();
  if (map == nullptr) return Logs::Error("Invalid map selection");
  Networking::StringDictionary options;
  options.Set(std::string(ZullDictKeys::MaxPlayers), std::to_string(limit));
  options.Set(std::string(ZullDictKeys::RoomName), name);
  options.Set(std::string(ZullDictKeys::MapName), map->Name);
  options.Set(std::string(ZullDictKeys::SceneName), map->Scene.SceneName());
  // The callback captures the window's Ref on its own, so handling the reply does not depend on
  // this form still existing.
  const engine::Ref<CreateGameProgressUi> progress = ProgressUi;
  Zull::Client().Spawners->RequestSpawn(options, "",
                                        [progress](const std::shared_ptr<SpawnRequestController>& controller,
                                                   const std::optional<std::string>& error) {
                                          if (controller == nullptr) {
                                            if (auto* window = progress.Get())
                                              window->gameObject().SetActive(false);
                                            const std::string text =
                                                "Failed to create a game: " + error.value_or("Unknown error");
                                            DialogBoxUi::ShowError(text);
                                            Logs::Error(text);
                                          }
                                          if (auto* window = progress.Get()) window->Display(controller);
                                        });
}

}  // namespace Tessel::MasterServer
