#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/ui_samples/loading_ui.h"
#include "tessel/zull/modules/lobbies/ilobby_listener.h"

namespace Tessel::MasterServer {

// Optional root of the package's windows: it makes sure the dialog and loading windows
// listen to their events, and reopens the lobby window of a lobby still joined. It sits
// under the interface's drawing root.
class ZullUi : public engine::Behaviour {
 public:
  static ZullUi* Instance();

  engine::Ref<DialogBoxUi> DialogBox;
  engine::Ref<LoadingUi> Loading;
  // The lobby window: its object, and the listener it gives the joined lobby.
  engine::Ref<engine::GameObject> LobbyWindow;
  std::shared_ptr<ILobbyListener> LobbyUi;

  virtual void DisplayLobbyWindowIfInLobby();
  virtual void SubscribeToEvents();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tessel::MasterServer
