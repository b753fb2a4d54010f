/*
 * Sends lobby requests, turns the replies into callbacks, and passes messages pushed by the master
 * on to the joined lobbies. A first join creates a JoinedLobby, installs the push handlers on its
 * connection and records the lobby twice: in a map by lobby and peer id, which keeps it alive, and
 * in a join order per peer, whose last entry receives the pushes that are not routed by id. Join
 * replies and push handlers hold the client weakly, so they can outlast it. Overloads without a
 * connection use the client's own.
 */
#include "tessel/zull/modules/lobbies/zull_lobbies_client.h"

#include <algorithm>

#include "tessel/logging/logs.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/lobbies/packets/lobby_join_team_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_prop_change_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_properties_set_packet.h"
#include "tessel/zull/modules/rooms/zull_rooms_client.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull_create.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::SerializationExtensions;
using Networking::StringDictionary;
using Networking::ZullOpCodes;

namespace {

// A null connection counts as not connected, so the methods that ask here first can be given one.
bool IsConnected(const ZullLobbiesClient::ConnectionPtr& connection) {
  return connection && connection->IsConnected();
}

}  // namespace

ZullLobbiesClient::ZullLobbiesClient(ConnectionPtr connection, std::weak_ptr<ZullRoomsClient> rooms)
    : ZullBaseClient(std::move(connection)), rooms_(std::move(rooms)) {}

void ZullLobbiesClient::CreateAndJoin(const std::string& factory, StringDictionary& properties,
                                      JoinLobbyCallback callback) {
  CreateAndJoin(factory, properties, std::move(callback), connection_);
}

void ZullLobbiesClient::CreateAndJoin(const std::string& factory, StringDictionary& properties,
                                      JoinLobbyCallback callback, const ConnectionPtr& connection) {
  // The reply may come after the client is gone. A weak reference lets the callback notice that,
  // where a shared one would keep the client alive until then.
  std::weak_ptr<ZullLobbiesClient> self = weak_from_this();
  CreateLobby(
      factory, properties,
      [self, connection, callback = std::move(callback)](std::optional<int32_t> id,
                                                         const std::optional<std::string>& error) {
        // The step that failed is put before the reason: without a connection, CreateLobby reports
        // "Not connected" and the caller gets "Failed to create lobby: Not connected".
        if (!id) {
          callback(nullptr, "Failed to create lobby: " + error.value_or(""));
          return;
        }
        auto owner = self.lock();
        if (!owner) {
          callback(nullptr, "Failed to join the lobby: Not connected");
          return;
        }
        // The join goes over the connection the lobby was created on, which the lambda has kept,
        // and not over whatever connection_ is by now.
        owner->JoinLobby(
            *id,
            [callback](const std::shared_ptr<JoinedLobby>& lobby,
                       const std::optional<std::string>& joinError) {
              if (!lobby) {
                callback(nullptr, "Failed to join the lobby: " + joinError.value_or(""));
                return;
              }
              callback(lobby, std::nullopt);
            },
            connection);
      },
      connection);
}

void ZullLobbiesClient::CreateLobby(const std::string& factory, StringDictionary& properties,
                                    CreateLobbyCallback callback) {
  CreateLobby(factory, properties, std::move(callback), connection_);
}

void ZullLobbiesClient::CreateLobby(const std::string& factory, StringDictionary& properties,
                                    CreateLobbyCallback callback, const ConnectionPtr& connection) {
  if (!IsConnected(connection)) {
    callback(std::nullopt, "Not connected");
    return;
  }
  // Set after the connection check, so a call refused there leaves the caller's dictionary as it
  // was.
  properties.Set(std::string(ZullDictKeys::LobbyFactoryId), factory);
  connection->SendMessage(ZullOpCodes::CreateLobby, SerializationExtensions::ToBytes(properties),
                          [callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(std::nullopt, ReplyText(response, "Unknown error"));
                              return;
                            }
                            // On success the reply's body is the new lobby's id as a plain
                            // integer.
                            callback(response->AsInt(), std::nullopt);
                          });
}

void ZullLobbiesClient::JoinLobby(int32_t lobbyId, JoinLobbyCallback callback) {
  JoinLobby(lobbyId, std::move(callback), connection_);
}

void ZullLobbiesClient::JoinLobby(int32_t lobbyId, JoinLobbyCallback callback,
                                  const ConnectionPtr& connection) {
  std::weak_ptr<ZullLobbiesClient> self = weak_from_this();
  connection->SendMessage(ZullOpCodes::JoinLobby, lobbyId,
                          [self, connection, callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response, "Unknown Error"));
                              return;
                            }
                            auto data = std::make_shared<LobbyDataPacket>();
                            response->Deserialize(*data);
                            // Filing the lobby and routing its messages both need the client, so
                            // without it the caller gets an error even though the master's reply
                            // was a success.
                            auto owner = self.lock();
                            if (!owner) {
                              callback(nullptr, "Not connected");
                              return;
                            }
                            owner->Joined(data, connection, callback);
                          });
}

// Turns the data of a join reply into a registered lobby, or hands back the one already known for
// this lobby and peer.
void ZullLobbiesClient::Joined(const std::shared_ptr<LobbyDataPacket>& data, const ConnectionPtr& connection,
                               const JoinLobbyCallback& callback) {
  // The peer's id is half of the map key, so without a peer the lobby cannot be filed.
  auto peer = connection->Peer();
  if (!peer) {
    callback(nullptr, "Not connected");
    return;
  }
  int32_t peerId = peer->Id();
  std::string key = Key(data->LobbyId, peerId);
  // Entries stay in the map after a lobby is left, so joining again yields the same object. It
  // becomes the current one again, and LobbyJoined is not raised.
  if (auto* known = joinedLobbies_.Find(key)) {
    // A copy of the shared pointer, so the callback does not depend on the map entry staying in
    // place.
    auto lobby = *known;
    MakeCurrent(lobby, peerId);
    callback(lobby, std::nullopt);
    return;
  }
  auto lobby = std::make_shared<JoinedLobby>(data, connection, weak_from_this());
  // Handlers, join order and map are all set up before the callback runs, so code that receives
  // the lobby finds it already reachable by pushed messages.
  RegisterHandlers(connection);
  MakeCurrent(lobby, peerId);
  lastJoinedLobby_ = lobby;
  joinedLobbies_.Set(key, lobby);
  callback(lobby, std::nullopt);
  // Listeners hear of the lobby after the joiner's own callback has returned.
  if (lobbyJoined_.Count() > 0) lobbyJoined_.Invoke(lobby);
}

void ZullLobbiesClient::LeaveLobby(int32_t lobbyId) {
  LeaveLobby(
      lobbyId, [] {}, connection_);
}

void ZullLobbiesClient::LeaveLobby(int32_t lobbyId, std::function<void()> callback) {
  LeaveLobby(lobbyId, std::move(callback), connection_);
}

// Sends the request and changes nothing here. The lobby stays in the join order until the master
// pushes LeftLobby, which RouteLeft handles.
void ZullLobbiesClient::LeaveLobby(int32_t lobbyId, std::function<void()> callback,
                                   const ConnectionPtr& connection) {
  connection->SendMessage(
      ZullOpCodes::LeaveLobby, lobbyId,
      [callback = std::move(callback)](ResponseStatus status,
                                       const std::shared_ptr<IIncommingMessage>& response) {
        // A failure is only logged. The callback takes no arguments and runs either way, so it
        // does not prove that the lobby was left.
        if (status != ResponseStatus::Success) {
          Logs::Error(ReplyText(response, "Something went wrong when trying to leave a lobby"));
        }
        callback();
      });
}

void ZullLobbiesClient::SetLobbyProperties(int32_t lobbyId, const StringDictionary& properties,
                                           SuccessCallback callback) {
  SetLobbyProperties(lobbyId, properties, std::move(callback), connection_);
}

void ZullLobbiesClient::SetLobbyProperties(int32_t lobbyId, const StringDictionary& properties,
                                           SuccessCallback callback, const ConnectionPtr& connection) {
  LobbyPropertiesSetPacket packet;
  packet.LobbyId = lobbyId;
  packet.Properties = properties;
  connection->SendMessage(ZullOpCodes::SetLobbyProperties, packet,
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

void ZullLobbiesClient::SetMyProperties(const StringDictionary& properties, SuccessCallback callback) {
  SetMyProperties(properties, std::move(callback), connection_);
}

// Unlike SetLobbyProperties, this sends the dictionary alone, with no lobby id.
void ZullLobbiesClient::SetMyProperties(const StringDictionary& properties, SuccessCallback callback,
                                        const ConnectionPtr& connection) {
  connection->SendMessage(ZullOpCodes::SetMyLobbyProperties, SerializationExtensions::ToBytes(properties),
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown Error"));
}

void ZullLobbiesClient::SetReadyStatus(bool isReady, SuccessCallback callback) {
  SetReadyStatus(isReady, std::move(callback), connection_);
}

void ZullLobbiesClient::SetReadyStatus(bool isReady, SuccessCallback callback,
                                       const ConnectionPtr& connection) {
  if (!IsConnected(connection)) {
    callback(false, "Not connected");
    return;
  }
  // The flag travels as a 32-bit integer, 1 for ready and 0 for not ready.
  connection->SendMessage(ZullOpCodes::LobbySetReady, int32_t{isReady ? 1 : 0},
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

void ZullLobbiesClient::JoinTeam(int32_t lobbyId, const std::string& teamName, SuccessCallback callback) {
  JoinTeam(lobbyId, teamName, std::move(callback), connection_);
}

void ZullLobbiesClient::JoinTeam(int32_t lobbyId, const std::string& teamName, SuccessCallback callback,
                                 const ConnectionPtr& connection) {
  LobbyJoinTeamPacket packet;
  packet.LobbyId = lobbyId;
  packet.TeamName = teamName;
  connection->SendMessage(ZullOpCodes::JoinLobbyTeam, packet,
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown Error"));
}

void ZullLobbiesClient::SendChatMessage(const std::string& message) { SendChatMessage(message, connection_); }

// The bare text is sent, not a LobbyChatPacket, and no reply handler is given, so the caller
// learns nothing of the outcome.
void ZullLobbiesClient::SendChatMessage(const std::string& message, const ConnectionPtr& connection) {
  connection->SendMessage(ZullOpCodes::LobbySendChatMessage, std::string_view(message));
}

// The request has no body. It is also the one request without an overload for the client's own
// connection, so the caller must pass one.
void ZullLobbiesClient::StartGame(SuccessCallback callback, const ConnectionPtr& connection) {
  connection->SendMessage(ZullOpCodes::LobbyStartGame,
                          ZullCreate().SuccessCallback(std::move(callback), "Unknown error"));
}

void ZullLobbiesClient::GetLobbyRoomAccess(const StringDictionary& properties, RoomAccessCallback callback) {
  GetLobbyRoomAccess(properties, std::move(callback), connection_);
}

void ZullLobbiesClient::GetLobbyRoomAccess(const StringDictionary& properties, RoomAccessCallback callback,
                                           const ConnectionPtr& connection) {
  if (!IsConnected(connection)) {
    callback(nullptr, "Not connected");
    return;
  }
  // Copied to a local so that the reply captures the rooms client alone. It then works even when
  // this lobbies client is gone.
  std::weak_ptr<ZullRoomsClient> rooms = rooms_;
  connection->SendMessage(ZullOpCodes::GetLobbyRoomAccess, SerializationExtensions::ToBytes(properties),
                          [rooms, callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(nullptr, ReplyText(response, "Unknown Error"));
                              return;
                            }
                            auto access = std::make_shared<RoomAccessPacket>();
                            response->Deserialize(*access);
                            // The rooms client is told before the caller's callback runs. If it is
                            // gone or was never given, only the callback hears of the access.
                            if (auto owner = rooms.lock()) owner->TriggerAccessReceivedEvent(access);
                            callback(access, std::nullopt);
                          });
}

// Lobby 7 on peer 12 gives "7:12". The colon keeps pairs apart that would otherwise collide, such
// as 1 with 23 and 12 with 3. The peer id is included because one client can join over several
// connections.
std::string ZullLobbiesClient::Key(int32_t lobbyId, int32_t peerId) {
  return std::to_string(lobbyId) + ":" + std::to_string(peerId);
}

void ZullLobbiesClient::MakeCurrent(const std::shared_ptr<JoinedLobby>& lobby, int32_t peerId) {
  auto& order = joinOrder_[peerId];
  // Removing the lobby first keeps it in the order just once: with lobbies 4 and 9 in it, joining
  // 4 again gives 9, 4.
  std::erase_if(order, [&](const std::weak_ptr<JoinedLobby>& l) { return l.lock() == lobby; });
  order.push_back(lobby);
}

// The handlers name no lobby. Each looks up its target when a message arrives, so the current
// lobby can change without registering anything anew.
void ZullLobbiesClient::RegisterHandlers(const ConnectionPtr& connection) {
  std::weak_ptr<ZullLobbiesClient> self = weak_from_this();
  // The inner lambda copies self and handle, because it is kept by the connection while the locals
  // captured by reference end with this call.
  auto toCurrent = [&](int16_t opCode, Handle handle) {
    connection->SetHandler(opCode, [self, handle](const MessagePtr& message) {
      if (auto owner = self.lock()) owner->RouteToCurrent(message, handle);
    });
  };
  connection->SetHandler(ZullOpCodes::LobbyMemberPropertyChanged, [self](const MessagePtr& message) {
    auto owner = self.lock();
    if (!owner) return;
    // Read here only to learn the lobby id. The lobby is then given the message itself, not this
    // packet.
    LobbyMemberPropChangePacket packet;
    message->Deserialize(packet);
    owner->RouteById(message, packet.LobbyId, &JoinedLobby::HandleMemberPropertyChanged);
  });
  // Kept apart from the handlers below because its body names the lobby that was left, which need
  // not be the current one.
  connection->SetHandler(ZullOpCodes::LeftLobby, [self](const MessagePtr& message) {
    if (auto owner = self.lock()) owner->RouteLeft(message);
  });
  toCurrent(ZullOpCodes::LobbyChatMessage, &JoinedLobby::HandleChatMessage);
  toCurrent(ZullOpCodes::LobbyMemberJoined, &JoinedLobby::HandleMemberJoined);
  toCurrent(ZullOpCodes::LobbyMemberLeft, &JoinedLobby::HandleMemberLeft);
  toCurrent(ZullOpCodes::LobbyStateChange, &JoinedLobby::HandleStateChange);
  toCurrent(ZullOpCodes::LobbyStatusTextChange, &JoinedLobby::HandleStatusTextChange);
  toCurrent(ZullOpCodes::LobbyMemberChangedTeam, &JoinedLobby::HandleMemberChangedTeam);
  toCurrent(ZullOpCodes::LobbyMemberReadyStatusChange, &JoinedLobby::HandleMemberReadyStatusChange);
  toCurrent(ZullOpCodes::LobbyMasterChange, &JoinedLobby::HandleMasterChange);
  toCurrent(ZullOpCodes::LobbyPropertyChanged, &JoinedLobby::HandlePropertyChanged);
}

void ZullLobbiesClient::RouteToCurrent(const MessagePtr& message, Handle handle) {
  auto peer = message->Peer();
  if (!peer) return;
  auto* order = joinOrder_.Find(peer->Id());
  // The order exists but is empty once all the peer's lobbies have been left; the message is then
  // dropped.
  if (!order || order->empty()) return;
  // The last entry is the latest join. Locking it also keeps the lobby alive while its handler
  // runs.
  auto lobby = order->back().lock();
  if (lobby) ((*lobby).*handle)(message);
}

// Looks in the map instead of the join order, so the target need not be the current lobby. A
// message for an unknown lobby is dropped.
void ZullLobbiesClient::RouteById(const MessagePtr& message, int32_t lobbyId, Handle handle) {
  auto peer = message->Peer();
  if (!peer) return;
  auto* lobby = joinedLobbies_.Find(Key(lobbyId, peer->Id()));
  // Find returns a pointer to the stored shared pointer, hence the two dereferences.
  if (lobby) ((**lobby).*handle)(message);
}

void ZullLobbiesClient::RouteLeft(const MessagePtr& message) {
  auto peer = message->Peer();
  if (!peer) return;
  auto* found = joinedLobbies_.Find(Key(message->AsInt(), peer->Id()));
  if (!found) return;
  auto lobby = *found;
  // Taken out of the order before the lobby is told, so its handler already runs with the previous
  // lobby as current: with 4, 9 in the order, leaving 9 makes 4 current.
  if (auto* order = joinOrder_.Find(peer->Id())) {
    std::erase_if(*order, [&](const std::weak_ptr<JoinedLobby>& l) { return l.lock() == lobby; });
  }
  lobby->HandleLeftLobby(message);
}

}  // namespace Tessel::MasterServer
