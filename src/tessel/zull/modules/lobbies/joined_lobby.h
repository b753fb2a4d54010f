#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/networking/iclient_socket.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/lobbies/ilobby_listener.h"
#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"
#include "tessel/zull/modules/rooms/room_access_callback.h"
#include "tessel/zull/success_callback.h"

namespace Tessel::MasterServer {

class ZullLobbiesClient;

// The client's live copy of one joined lobby. The master's pushed messages reach it
// through the lobbies client that joined it; its requests go through that client on the
// connection the lobby was joined on.
class JoinedLobby : public std::enable_shared_from_this<JoinedLobby> {
 public:
  JoinedLobby(std::shared_ptr<LobbyDataPacket> data, std::shared_ptr<Networking::IClientSocket> connection,
              std::weak_ptr<ZullLobbiesClient> lobbies);

  const std::shared_ptr<LobbyDataPacket>& Data() const { return data_; }
  const std::shared_ptr<Networking::IClientSocket>& Connection() const { return connection_; }
  // The very objects of Data.
  Networking::StringDictionary& Properties() { return *data_->LobbyProperties; }
  LobbyMembers& Members() { return data_->Players; }
  LobbyTeams& Teams() { return data_->Teams; }
  // The lobby does not keep its listener alive.
  std::shared_ptr<ILobbyListener> Listener() const { return listener_.lock(); }
  bool HasLeft() const { return hasLeft_; }

  int32_t Id() const { return data_->LobbyId; }
  const std::optional<std::string>& LobbyName() const { return data_->LobbyName; }
  LobbyState State() const { return data_->LobbyState; }

  void Leave();
  void Leave(std::function<void()> callback);
  void SetLobbyProperty(const std::string& key, const std::string& value);
  void SetLobbyProperty(const std::string& key, const std::string& value, SuccessCallback callback);
  void SetLobbyProperties(Networking::StringDictionary properties, SuccessCallback callback);
  void SetMyProperty(const std::string& key, const std::string& value);
  void SetMyProperty(const std::string& key, const std::string& value, SuccessCallback callback);
  void SetMyProperties(Networking::StringDictionary properties, SuccessCallback callback);
  void SetReadyStatus(bool isReady);
  void SetReadyStatus(bool isReady, SuccessCallback callback);
  // Initialize runs at once for a listener that is there.
  void SetListener(const std::shared_ptr<ILobbyListener>& listener);
  void SendChatMessage(const std::string& message);
  void JoinTeam(const std::string& teamName, SuccessCallback callback);
  void StartGame(SuccessCallback callback);
  void GetLobbyRoomAccess(RoomAccessCallback callback);
  void GetLobbyRoomAccess(Networking::StringDictionary properties, RoomAccessCallback callback);

 private:
  friend class ZullLobbiesClient;
  using MessagePtr = std::shared_ptr<Networking::IIncommingMessage>;

  void HandleMemberPropertyChanged(const MessagePtr& message);
  void HandleLeftLobby(const MessagePtr& message);
  void HandleChatMessage(const MessagePtr& message);
  void HandleMemberJoined(const MessagePtr& message);
  void HandleMemberLeft(const MessagePtr& message);
  void HandleStateChange(const MessagePtr& message);
  void HandleStatusTextChange(const MessagePtr& message);
  void HandleMemberChangedTeam(const MessagePtr& message);
  void HandleMemberReadyStatusChange(const MessagePtr& message);
  void HandleMasterChange(const MessagePtr& message);
  void HandlePropertyChanged(const MessagePtr& message);

  // The lobbies client, or null (after telling the callback) when it is gone.
  std::shared_ptr<ZullLobbiesClient> Lobbies(const SuccessCallback& callback) const;

  std::shared_ptr<LobbyDataPacket> data_;
  std::shared_ptr<Networking::IClientSocket> connection_;
  std::weak_ptr<ZullLobbiesClient> lobbies_;
  std::weak_ptr<ILobbyListener> listener_;
  bool hasLeft_ = false;
};

}  // namespace Tessel::MasterServer
