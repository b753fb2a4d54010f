#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/lobbies/joined_lobby.h"
#include "tessel/zull/modules/rooms/room_access_callback.h"
#include "tessel/zull/success_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

class ZullRoomsClient;

// Creates and joins lobbies on a master and sends the lobby requests. Made with
// std::make_shared: the joined lobbies and the replies reach it through weak references.
//
// The master's pushed lobby messages are routed here: a message that names its lobby goes
// to that lobby; the others go to the lobby of the latest join on that connection that has
// not been left since.
class ZullLobbiesClient final : public ZullBaseClient,
                                public std::enable_shared_from_this<ZullLobbiesClient> {
 public:
  using JoinLobbyCallback =
      std::function<void(const std::shared_ptr<JoinedLobby>& lobby, const std::optional<std::string>& error)>;
  using CreateLobbyCallback =
      std::function<void(std::optional<int32_t> lobbyId, const std::optional<std::string>& error)>;
  using ConnectionPtr = std::shared_ptr<Networking::IClientSocket>;

  // `rooms` is told about every lobby room access received.
  explicit ZullLobbiesClient(ConnectionPtr connection, std::weak_ptr<ZullRoomsClient> rooms = {});

  engine::Event<const std::shared_ptr<JoinedLobby>&>& LobbyJoined() { return lobbyJoined_; }
  const std::shared_ptr<JoinedLobby>& LastJoinedLobby() const { return lastJoinedLobby_; }

  // Adds the factory id to `properties` under "zull.lobbyFactory".
  void CreateAndJoin(const std::string& factory, Networking::StringDictionary& properties,
                     JoinLobbyCallback callback);
  void CreateAndJoin(const std::string& factory, Networking::StringDictionary& properties,
                     JoinLobbyCallback callback, const ConnectionPtr& connection);
  void CreateLobby(const std::string& factory, Networking::StringDictionary& properties,
                   CreateLobbyCallback callback);
  void CreateLobby(const std::string& factory, Networking::StringDictionary& properties,
                   CreateLobbyCallback callback, const ConnectionPtr& connection);
  void JoinLobby(int32_t lobbyId, JoinLobbyCallback callback);
  void JoinLobby(int32_t lobbyId, JoinLobbyCallback callback, const ConnectionPtr& connection);
  void LeaveLobby(int32_t lobbyId);
  void LeaveLobby(int32_t lobbyId, std::function<void()> callback);
  void LeaveLobby(int32_t lobbyId, std::function<void()> callback, const ConnectionPtr& connection);
  void SetLobbyProperties(int32_t lobbyId, const Networking::StringDictionary& properties,
                          SuccessCallback callback);
  void SetLobbyProperties(int32_t lobbyId, const Networking::StringDictionary& properties,
                          SuccessCallback callback, const ConnectionPtr& connection);
  void SetMyProperties(const Networking::StringDictionary& properties, SuccessCallback callback);
  void SetMyProperties(const Networking::StringDictionary& properties, SuccessCallback callback,
                       const ConnectionPtr& connection);
  void SetReadyStatus(bool isReady, SuccessCallback callback);
  void SetReadyStatus(bool isReady, SuccessCallback callback, const ConnectionPtr& connection);
  void JoinTeam(int32_t lobbyId, const std::string& teamName, SuccessCallback callback);
  void JoinTeam(int32_t lobbyId, const std::string& teamName, SuccessCallback callback,
                const ConnectionPtr& connection);
  void SendChatMessage(const std::string& message);
  void SendChatMessage(const std::string& message, const ConnectionPtr& connection);
  void StartGame(SuccessCallback callback, const ConnectionPtr& connection);
  void GetLobbyRoomAccess(const Networking::StringDictionary& properties, RoomAccessCallback callback);
  void GetLobbyRoomAccess(const Networking::StringDictionary& properties, RoomAccessCallback callback,
                          const ConnectionPtr& connection);

 private:
  using MessagePtr = std::shared_ptr<Networking::IIncommingMessage>;
  using Handle = void (JoinedLobby::*)(const MessagePtr&);

  static std::string Key(int32_t lobbyId, int32_t peerId);
  void Joined(const std::shared_ptr<LobbyDataPacket>& data, const ConnectionPtr& connection,
              const JoinLobbyCallback& callback);
  // Puts the lobby last in its connection's join order.
  void MakeCurrent(const std::shared_ptr<JoinedLobby>& lobby, int32_t peerId);
  void RegisterHandlers(const ConnectionPtr& connection);
  void RouteToCurrent(const MessagePtr& message, Handle handle);
  void RouteById(const MessagePtr& message, int32_t lobbyId, Handle handle);
  void RouteLeft(const MessagePtr& message);

  engine::Event<const std::shared_ptr<JoinedLobby>&> lobbyJoined_;
  Utils::OrderedMap<std::string, std::shared_ptr<JoinedLobby>> joinedLobbies_;
  std::shared_ptr<JoinedLobby> lastJoinedLobby_;
  // Per peer id of a connection, its lobbies not left, oldest join first.
  Utils::OrderedMap<int32_t, std::vector<std::weak_ptr<JoinedLobby>>> joinOrder_;
  std::weak_ptr<ZullRoomsClient> rooms_;
};

}  // namespace Tessel::MasterServer
