/*
 * Shows the games and lobbies fetched from the matchmaker as rows and joins the selected one. Rows
 * are requested when the window is enabled on a live connection, when the connection comes up
 * while the window is visible, and on refresh; the reply goes through Setup, which rebuilds the
 * rows. Selection lives only in the rows' IsSelected flags, and the join button is updated after
 * each change made through Setup or Select. Joining then splits three ways: a lobby, an open room,
 * or a room whose password is asked for first.
 */
#include "tessel/ui_samples/rooms/games_list_ui.h"

#include "engine/objects.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/lobbies/lobby_ui.h"
#include "tessel/ui_samples/rooms/games_list_ui_item.h"
#include "tessel/ui_samples/zull_ui.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

void GamesListUi::Awake() {
  if (Connection == nullptr) Connection = Zull::Connection();
  // The template and the layout group must be set before Awake runs. Without both, items_ stays
  // empty, and Setup, Select and GetSelectedItem do nothing.
  if (ItemTemplate != nullptr && LayoutGroup != nullptr)
    items_.emplace(ItemTemplate->gameObject(), *LayoutGroup);
  const engine::Ref<GamesListUi> self(this);
  connected_ = Connection->Connected().Add([self] {
    auto* list = self.Get();
    // A hidden list skips the request, since OnEnable makes it when the window is next opened.
    if (list != nullptr && list->gameObject().activeInHierarchy()) list->RequestRooms();
  });
}

void GamesListUi::OnEnable() {
  if (Connection != nullptr && Connection->IsConnected()) RequestRooms();
}

// Showing the window is enough to load it, because OnEnable requests the rooms when connected.
// Both event arguments are ignored.
void GamesListUi::HandleRoomsShowEvent(const std::any&, const std::any&) { gameObject().SetActive(true); }

void GamesListUi::RequestRooms() {
  if (Connection == nullptr || !Connection->IsConnected()) {
    Logs::Error("Tried to request rooms, but no connection was set");
    return;
  }
  auto loading =
      Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Retrieving Rooms list..."));
  const engine::Ref<GamesListUi> self(this);
  Zull::Client().Matchmaker->FindGames(
      [self, loading](const std::vector<std::shared_ptr<GameInfoPacket>>& games) {
        // The loading notice is finished before the list is looked up, so it ends even if the list
        // was destroyed while waiting.
        loading->Finish();
        if (auto* list = self.Get()) list->Setup(games);
      });
}

void GamesListUi::Setup(const std::vector<std::shared_ptr<GameInfoPacket>>& games) {
  if (!items_) return;
  const engine::Ref<GamesListUi> self(this);
  items_->Generate(games, [self](const std::shared_ptr<GameInfoPacket>& packet, GamesListUiItem& row) {
    // Each row is tied to this list here, so its click reaches Select without relying on the
    // parent search in the row's Awake.
    row.ListView = self;
    row.Setup(packet);
  });
  // Setting up a row clears its selection, so the button has to be worked out again after a
  // refresh.
  UpdateGameJoinButton();
}

void GamesListUi::Select(GamesListUiItem& clicked) {
  if (!items_) return;
  // One pass clears the old selection and sets the new one. With A selected, clicking B turns A
  // off and B on; clicking A again only turns A off, leaving nothing selected.
  items_->Iterate([&clicked](GamesListUiItem& row) {
    if (row.IsSelected) {
      row.SetIsSelected(false);
    } else if (&row == &clicked) {
      row.SetIsSelected(true);
    }
  });
  UpdateGameJoinButton();
}

GamesListUiItem* GamesListUi::GetSelectedItem() const {
  if (!items_) return nullptr;
  return items_->FindComponent([](GamesListUiItem& row) { return row.IsSelected; });
}

void GamesListUi::UpdateGameJoinButton() {
  if (auto* button = GameJoinButton.Get()) button->SetInteractable(GetSelectedItem() != nullptr);
}

void GamesListUi::OnJoinGameClick() {
  GamesListUiItem* selected = GetSelectedItem();
  if (selected == nullptr) return;
  // Lobbies branch off first because they are joined through the lobbies client and need no room
  // access.
  if (selected->IsLobby) return OnJoinLobbyClick(*selected->RawData);
  const engine::Ref<GamesListUi> self(this);
  const auto received = [self](const std::shared_ptr<RoomAccessPacket>& access,
                               const std::optional<std::string>& error) {
    if (auto* list = self.Get()) list->OnPassReceived(access, error);
  };
  // The id is copied out of the row, so a refresh while the password dialog is open cannot change
  // which room is asked for.
  const int32_t gameId = selected->GameId;
  if (!selected->IsPasswordProtected) return Zull::Client().Rooms->GetAccess(gameId, received);
  auto dialog = DialogBoxData::CreateTextInput(
      "Room is password protected. Please enter the password to proceed",
      [gameId, received](const std::string& password) {
        Zull::Client().Rooms->GetAccess(gameId, password, received);
      },
      "OK");
  dialog.MaskInput = true;
  // The dialog is only an event here; if no listener takes it, the player sees no prompt and the
  // log entry is the only trace.
  if (!Zull::Events().Fire(ZullEventNames::ShowDialogBox, dialog))
    Logs::Error("Tried to show an input to enter room password, but nothing handled the event: " +
                std::string(ZullEventNames::ShowDialogBox));
}

void GamesListUi::OnPassReceived(const std::shared_ptr<RoomAccessPacket>& access,
                                 const std::optional<std::string>& error) {
  // The rooms client has handed a granted access to the room connector already.
  if (access != nullptr) return;
  const std::string text = error.value_or("Unknown error");
  DialogBoxUi::ShowError(text);
  Logs::Error(text);
}

void GamesListUi::OnJoinLobbyClick(const GameInfoPacket& packet) {
  auto loading = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Joining lobby"));
  const engine::Ref<GamesListUi> self(this);
  Zull::Client().Lobbies->JoinLobby(packet.Id, [self, loading](const std::shared_ptr<JoinedLobby>& lobby,
                                                               const std::optional<std::string>& error) {
    loading->Finish();
    if (lobby == nullptr) return DialogBoxUi::ShowError(error.value_or("Unknown error"));
    // The list is hidden as soon as the join succeeds, before a lobby window is looked for. If the
    // list itself is gone, the lobby is still shown.
    if (auto* list = self.Get()) list->gameObject().SetActive(false);
    LobbyUi* window = engine::FindObjectOfType<LobbyUi>(true);
    std::shared_ptr<ILobbyListener> listener = window != nullptr ? window->Listener() : nullptr;
    engine::GameObject* shown = window != nullptr ? &window->gameObject() : nullptr;
    // The fallback replaces the listener and the window together, so the object activated below
    // belongs to the listener that gets the lobby.
    if (listener == nullptr && ZullUi::Instance() != nullptr) {
      listener = ZullUi::Instance()->LobbyUi;
      shown = ZullUi::Instance()->LobbyWindow.Get();
    }
    if (listener == nullptr) {
      Logs::Error(
          "Couldn't find appropriate UI element to display lobby data in the scene. Override "
          "OnJoinLobbyClick "
          "method, if you want to handle this differently");
      return;
    }
    if (shown != nullptr) shown->SetActive(true);
    lobby->SetListener(listener);
  });
}

void GamesListUi::OnCreateGameClick() {
  if (auto* window = CreateRoomWindow.Get()) return window->SetActive(true);
  Logs::Error("You need to set a CreateRoomWindow");
}

void GamesListUi::OnCloseClick() { gameObject().SetActive(false); }

}  // namespace Tessel::MasterServer
