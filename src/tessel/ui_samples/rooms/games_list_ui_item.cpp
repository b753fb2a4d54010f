/*
 * Presents one game packet as a list row and keeps what joining needs later: the id, the lobby and
 * password flags, and the packet itself. A click goes to the owning list, which decides the
 * selection and calls back into SetIsSelected.
 */
#include "tessel/ui_samples/rooms/games_list_ui_item.h"

#include "engine/object_map.h"
#include "tessel/ui_samples/rooms/games_list_ui.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

void GamesListUiItem::Awake() {
  if (BgImage == nullptr) BgImage = engine::Ref<ui::Image>(gameObject().GetComponent<ui::Image>());
  // The image's own colour is remembered as the unselected one, so deselecting restores it.
  if (auto* background = BgImage.Get()) DefaultBgColor = background->color;
  if (ListView == nullptr)
    ListView = engine::Ref<GamesListUi>(gameObject().GetComponentInParent<GamesListUi>());
}

// Redirects the references to the row's parts, so a copy drives its own labels and images. A new
// part reference needs a line here; ListView is set by GamesListUi::Setup instead.
void GamesListUiItem::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(Name);
  map.Remap(Online);
  map.Remap(MapName);
  map.Remap(LockImage);
  map.Remap(BgImage);
}

void GamesListUiItem::Setup(const std::shared_ptr<GameInfoPacket>& data) {
  RawData = data;
  IsLobby = data->Type == GameInfoType::Lobby;
  SetIsSelected(false);
  if (auto* label = Name.Get()) label->SetPlainText(data->Name);
  GameId = data->Id;
  IsPasswordProtected = data->IsPasswordProtected;
  if (auto* lock = LockImage.Get()) lock->SetActive(data->IsPasswordProtected);
  // A limit of zero or less means no limit to show: 3 players read "3", and with a limit of 8
  // "3/8".
  if (auto* label = Online.Get())
    label->SetText(data->MaxPlayers <= 0
                       ? std::to_string(data->OnlinePlayers)
                       : std::to_string(data->OnlinePlayers) + "/" + std::to_string(data->MaxPlayers));
  if (auto* label = MapName.Get()) {
    // The property set and the map key may each be absent; both cases fall back to UnknownMapName.
    const std::string* map =
        data->Properties ? data->Properties->Find(std::string(ZullDictKeys::MapName)) : nullptr;
    label->SetPlainText(map != nullptr ? *map : UnknownMapName);
  }
}

void GamesListUiItem::SetIsSelected(bool selected) {
  IsSelected = selected;
  if (auto* background = BgImage.Get()) background->color = selected ? SelectedBgColor : DefaultBgColor;
}

void GamesListUiItem::OnClick() {
  if (auto* list = ListView.Get()) list->Select(*this);
}

}  // namespace Tessel::MasterServer
