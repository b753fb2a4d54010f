#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "tessel/networking/iclient_socket.h"
#include "tessel/utils/generic_ui_list.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"
#include "ui/button.h"

namespace Tessel::MasterServer {

class GamesListUiItem;

// The games and lobbies the master lists: joins a room (asking for its password when it has
// one) or a lobby, and opens the create-game window.
class GamesListUi : public engine::Behaviour {
 public:
  engine::Ref<GamesListUiItem> ItemTemplate;
  engine::Ref<engine::Transform> LayoutGroup;
  engine::Ref<ui::Button> GameJoinButton;
  engine::Ref<engine::GameObject> CreateRoomWindow;
  std::shared_ptr<Networking::IClientSocket> Connection;

  void OnRefreshClick() { RequestRooms(); }
  void OnJoinGameClick();
  void OnCreateGameClick();
  void OnCloseClick();
  virtual void HandleRoomsShowEvent(const std::any& arg1, const std::any& arg2);
  virtual void OnJoinLobbyClick(const GameInfoPacket& packet);
  virtual void OnPassReceived(const std::shared_ptr<RoomAccessPacket>& access,
                              const std::optional<std::string>& error);
  virtual void RequestRooms();
  void Setup(const std::vector<std::shared_ptr<GameInfoPacket>>& games);
  void Select(GamesListUiItem& clicked);
  // The first selected row in list order, hidden rows included; null when none is.
  GamesListUiItem* GetSelectedItem() const;

  const std::optional<Utils::GenericUIList<std::shared_ptr<GameInfoPacket>, GamesListUiItem>>& Items() const {
    return items_;
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateGameJoinButton();

  std::optional<Utils::GenericUIList<std::shared_ptr<GameInfoPacket>, GamesListUiItem>> items_;
  engine::Subscription connected_;
};

}  // namespace Tessel::MasterServer
