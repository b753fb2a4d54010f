/*
 * Registers the interface root for Instance, finds the dialog and loading windows if they are not
 * set, and has them subscribe to their events. Start then shows the lobby window if a lobby is
 * still joined.
 */
#include "tessel/ui_samples/zull_ui.h"

#include "engine/objects.h"
#include "tessel/logging/logs.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

namespace {
engine::Ref<ZullUi>& Registered() {
  static engine::Ref<ZullUi> instance;
  return instance;
}
}  // namespace

ZullUi* ZullUi::Instance() { return Registered().Get(); }

void ZullUi::Awake() {
  if (Zull::Args().DestroyUi()) {
    engine::Destroy(&gameObject());
    // Returning here keeps a root that is being destroyed from registering itself or subscribing
    // its windows.
    return;
  }
  // The root that woke last is the one Instance returns.
  Registered() = engine::Ref<ZullUi>(this);
  if (DialogBox == nullptr) DialogBox = engine::Ref<DialogBoxUi>(engine::FindObjectOfType<DialogBoxUi>(true));
  if (Loading == nullptr) Loading = engine::Ref<LoadingUi>(engine::FindObjectOfType<LoadingUi>(true));
  SubscribeToEvents();
}

void ZullUi::Start() { DisplayLobbyWindowIfInLobby(); }

void ZullUi::OnDestroy() {
  // Clears the entry only if it is still this root, so destroying an older one leaves its
  // successor registered.
  if (Registered().Get() == this) Registered() = engine::Ref<ZullUi>();
}

void ZullUi::DisplayLobbyWindowIfInLobby() {
  const std::shared_ptr<JoinedLobby> lobby = Zull::Client().Lobbies->LastJoinedLobby();
  if (lobby == nullptr || lobby->HasLeft()) return;
  // The listener is required, while a missing LobbyWindow only means that no object is activated.
  if (LobbyUi == nullptr) {
    Logs::Error("A lobby is still joined, but the interface root has no lobby window to show it in");
    return;
  }
  lobby->SetListener(LobbyUi);
  if (auto* window = LobbyWindow.Get()) window->SetActive(true);
}

void ZullUi::SubscribeToEvents() {
  if (auto* dialog = DialogBox.Get()) dialog->SubscribeToEvents();
  if (auto* loading = Loading.Get()) loading->SubscribeToEvents();
}

}  // namespace Tessel::MasterServer
