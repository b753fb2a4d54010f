#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "tessel/utils/generic_pool.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/lobbies/ilobby_listener.h"
#include "tessel/zull/modules/lobbies/joined_lobby.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

class LobbyChatUi;
class LobbyPropControllersUi;
class LobbyTeamUi;
class LobbyUserUi;

// The window of a joined lobby: team panels with member rows, the lobby's name, type, status
// and player count, the ready, start and play buttons, the chat and the property editors.
// It follows the lobby as its listener (Listener()). Lobby data that breaks what the window
// relies on (a member of an unknown team, this client missing, a user joining twice) is left
// out with one error line.
class LobbyUi : public engine::Behaviour {
 public:
  engine::Ref<LobbyUserUi> UserTemplate;
  engine::Ref<LobbyTeamUi> TeamTemplate;
  engine::Ref<engine::Transform> TeamsLayoutGroup;
  engine::Ref<ui::Label> LobbyName;
  engine::Ref<ui::Label> LobbyType;
  engine::Ref<ui::Label> GameStatus;
  engine::Ref<ui::Label> PlayerCount;
  engine::Ref<LobbyChatUi> Chat;
  engine::Ref<LobbyPropControllersUi> PropControllers;
  engine::Ref<ui::Button> PlayButton;
  engine::Ref<ui::Button> ReadyButton;
  engine::Ref<ui::Button> StartButton;
  engine::Ref<ui::Image> ReadyButtonTick;
  std::string MasterText = "<color=orange> (Master)</color>";
  std::string CurrentPlayerText = "<color=green> (You)</color>";
  bool AutoJoinGameWhenReady = true;
  Utils::OrderedMap<std::string, engine::Ref<LobbyTeamUi>> Teams;
  std::optional<Utils::GenericPool<LobbyTeamUi>> TeamsPool;
  Utils::OrderedMap<std::string, engine::Ref<LobbyUserUi>> Users;
  std::optional<Utils::GenericPool<LobbyUserUi>> UsersPool;
  bool IsReady = false;
  std::shared_ptr<MasterServer::JoinedLobby> JoinedLobby;
  std::string CurrentUser;

  // What the joined lobby is given as its listener; it lives as long as the window.
  const std::shared_ptr<ILobbyListener>& Listener();

  virtual void InitializeCollectionsIfNecessary();
  virtual void Setup(const std::shared_ptr<MasterServer::JoinedLobby>& lobby);
  virtual engine::Ref<LobbyTeamUi> CreateTeamView(const std::string& name,
                                                  const std::shared_ptr<LobbyTeamData>& team);
  virtual engine::Ref<LobbyUserUi> CreateMemberView(const std::shared_ptr<LobbyMemberData>& member);
  virtual std::string GenerateUsernameText(const LobbyUserUi& row);
  virtual void OnPlayClick();
  virtual void OnRoomAccessReceived(const std::shared_ptr<RoomAccessPacket>& access);
  virtual void OnStartGameClick();
  virtual void OnReadyClick();
  virtual void OnLeaveClick();
  virtual void UpdateTeamJoinButtons();
  virtual void UpdateReadyButton();
  virtual void UpdateStartGameButton();
  virtual void UpdatePlayButton();
  virtual void UpdateControls();
  virtual void UpdatePlayerCount();
  virtual void UpdatePlayerStates();

  virtual void Initialize(const std::shared_ptr<MasterServer::JoinedLobby>& lobby);
  virtual void OnMemberPropertyChanged(const std::shared_ptr<LobbyMemberData>& member,
                                       const std::string& property, const std::string& value);
  virtual void OnMemberJoined(const std::shared_ptr<LobbyMemberData>& member);
  virtual void OnMemberLeft(const std::shared_ptr<LobbyMemberData>& member);
  virtual void OnLobbyLeft();
  virtual void OnChatMessageReceived(const LobbyChatPacket& packet);
  virtual void OnLobbyPropertyChanged(const std::string& property, const std::string& value);
  virtual void OnMasterChanged(const std::string& masterUsername);
  virtual void OnMemberReadyStatusChanged(const std::shared_ptr<LobbyMemberData>& member, bool isReady);
  virtual void OnMemberTeamChanged(const std::shared_ptr<LobbyMemberData>& member,
                                   const std::shared_ptr<LobbyTeamData>& team);
  virtual void OnLobbyStatusTextChanged(const std::string& statusText);
  virtual void OnLobbyStateChange(LobbyState state);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Reset();
  bool ReadyStatesVisible() const;
  LobbyUserUi* CurrentRow() const;
  // The member's row, placed under its team's panel; null (after an error line) when the
  // member's team is not one of the lobby's.
  LobbyTeamUi* TeamPanelOf(const LobbyMemberData& member) const;

  std::shared_ptr<ILobbyListener> listener_;
  bool gameWasRunningWhenOpened_ = false;
};

}  // namespace Tessel::MasterServer
