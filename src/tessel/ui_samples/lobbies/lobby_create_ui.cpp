/*
 * Fills two drop-downs from configured lists and turns the shown choices back into a factory id
 * and a scene name for a create-and-join request. The lookup goes by label text, so Start has to
 * fill the drop-downs before OnCreateClick reads them. The reply comes to a callback that ends the
 * loading promise, then either reports the error or swaps the form for the lobby window and
 * attaches that window to the lobby as its listener.
 */
#include "tessel/ui_samples/lobbies/lobby_create_ui.h"

#include "engine/game_object.h"
#include "engine/objects.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/dropdown_text.h"
#include "tessel/zull/zull.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

void LobbyCreateUi::Awake() {
  // A window assigned beforehand is kept. The type is written with its namespace because the
  // member of the same name hides it inside this class.
  if (LobbyUi == nullptr)
    LobbyUi = engine::Ref<MasterServer::LobbyUi>(engine::FindObjectOfType<MasterServer::LobbyUi>(true));
  if (LobbyUi == nullptr) Logs::Error("Lobby window was not set. ");
}

void LobbyCreateUi::Start() {
  std::vector<std::string> types;
  for (const auto& factory : LobbyFactories) types.push_back(factory.Value);
  std::vector<std::string> maps;
  for (const auto& map : Maps) maps.push_back(map.MapTitle);
  if (auto* dropdown = TypeDropdown.Get()) {
    // Options already in the drop-down are removed first, since a label that is not in the
    // configured list would find no entry in OnCreateClick.
    dropdown->ClearOptions();
    dropdown->AddOptions(types);
  }
  if (auto* dropdown = MapDropdown.Get()) {
    dropdown->ClearOptions();
    dropdown->AddOptions(maps);
  }
}

void LobbyCreateUi::OnCreateClick() {
  const std::string mapTitle = DropdownText::Shown(MapDropdown);
  const std::string typeLabel = DropdownText::Shown(TypeDropdown);
  const MapEntry* map = nullptr;
  for (const auto& entry : Maps)
    if (entry.MapTitle == mapTitle) {
      // The first entry with the title wins, so titles need to be distinct for each map to be
      // reachable.
      map = &entry;
      break;
    }
  const CustomPair* factory = nullptr;
  for (const auto& pair : LobbyFactories)
    if (pair.Value == typeLabel) {
      factory = &pair;
      break;
    }
  // Without a kind or a map from the lists there is nothing the master could make.
  if (map == nullptr || factory == nullptr) {
    Logs::Error("A lobby needs a type and a map from the form's lists");
    return;
  }
  Networking::StringDictionary properties;
  // A form without a name field sends an empty name rather than leaving the property out.
  properties.Set(std::string(ZullDictKeys::LobbyName), Name != nullptr ? Name->text() : std::string());
  properties.Set(std::string(ZullDictKeys::SceneName), map->SceneName);
  properties.Set(std::string(ZullDictKeys::MapName), mapTitle);
  auto loading = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Sending request"));
  // The form may be gone when the reply comes, so the callback keeps a Ref it can test instead of
  // a bare this.
  const engine::Ref<LobbyCreateUi> self(this);
  // The id is copied because factory points into LobbyFactories, which need not last until the
  // reply.
  const std::string factoryId = factory->Key;
  Zull::Client().Lobbies->CreateAndJoin(factoryId, properties,
                                        [self, loading, factoryId](const std::shared_ptr<JoinedLobby>& lobby,
                                                                   const std::optional<std::string>& error) {
                                          // Finishing comes before the first return, so the
                                          // loading line ends on success, on failure and when the
                                          // form is gone.
                                          loading->Finish();
                                          auto* form = self.Get();
                                          // The lobby pointer decides the outcome, and a missing
                                          // error text gets a default. This test precedes the one
                                          // on form, so the user learns of a failure even after
                                          // the form is destroyed.
                                          if (lobby == nullptr) {
                                            const std::string text = error.value_or("Unknown error");
                                            DialogBoxUi::ShowError(text);
                                            Logs::Error(text + " (Factory: " + factoryId + ")");
                                            return;
                                          }
                                          if (form == nullptr) return;
                                          form->gameObject().SetActive(false);
                                          auto* window = form->LobbyUi.Get();
                                          if (window == nullptr) {
                                            Logs::Error("Please set LobbyUi property in the inspector");
                                            return;
                                          }
                                          window->gameObject().SetActive(true);
                                          lobby->SetListener(window->Listener());
                                        });
}

}  // namespace Tessel::MasterServer
