/*
 * Keeps a local copy of a joined lobby in step with the master and forwards the player's requests.
 * Requests lock the weak pointer to the lobbies client and pass on the stored connection; if that
 * client is gone, those with a callback report it at once. Pushed messages arrive in the Handle
 * methods, which decode them, change the shared data packet and then tell the listener if one is
 * alive. Requests do not touch the local copy, so a change shows up only when the master's message
 * comes back.
 */
#include "tessel/zull/modules/lobbies/joined_lobby.h"

#include "engine/exception.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/zull/boolean_text.h"
#include "tessel/zull/modules/authentication/packets/string_pair_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_prop_change_packet.h"
#include "tessel/zull/modules/lobbies/zull_lobbies_client.h"

namespace Tessel::MasterServer {

using Networking::StringDictionary;

namespace {

// The ready flag is bool text; anything else is a fault of the master.
bool ParseBoolean(const std::string& text) {
  // The parser returns an empty optional for text it does not know, which leads to the throw
  // below.
  if (auto value = ParseBooleanText(text)) return *value;
  throw engine::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

}  // namespace

JoinedLobby::JoinedLobby(std::shared_ptr<LobbyDataPacket> data,
                         std::shared_ptr<Networking::IClientSocket> connection,
                         std::weak_ptr<ZullLobbiesClient> lobbies)
    : data_(std::move(data)), connection_(std::move(connection)), lobbies_(std::move(lobbies)) {
  // Properties() dereferences this optional without a check, so it must hold a dictionary from
  // construction on, even when the master sent none.
  if (!data_->LobbyProperties) data_->LobbyProperties.emplace();
}

std::shared_ptr<ZullLobbiesClient> JoinedLobby::Lobbies(const SuccessCallback& callback) const {
  auto lobbies = lobbies_.lock();
  // An empty callback is allowed here and is simply not called.
  if (!lobbies && callback) callback(false, "Not connected");
  return lobbies;
}

void JoinedLobby::Leave() {
  Leave([] {});
}

// Completion is reported in both cases, but hasLeft_ stays unchanged here; it is set by
// HandleLeftLobby when the master's message arrives.
void JoinedLobby::Leave(std::function<void()> callback) {
  auto lobbies = lobbies_.lock();
  if (!lobbies) {
    // The callback is invoked without a test for emptiness, so callers must pass a callable one,
    // as the overload above does with its empty lambda.
    callback();
    return;
  }
  lobbies->LeaveLobby(Id(), std::move(callback), connection_);
}

void JoinedLobby::SetLobbyProperty(const std::string& key, const std::string& value) {
  SetLobbyProperty(key, value, [](bool, const std::optional<std::string>&) {});
}

void JoinedLobby::SetLobbyProperty(const std::string& key, const std::string& value,
                                   SuccessCallback callback) {
  SetLobbyProperties(StringDictionary{{key, value}}, std::move(callback));
}

void JoinedLobby::SetLobbyProperties(StringDictionary properties, SuccessCallback callback) {
  // Lobbies only reads the callback, so it is still whole when moved into the request.
  if (auto lobbies = Lobbies(callback))
    lobbies->SetLobbyProperties(Id(), properties, std::move(callback), connection_);
}

void JoinedLobby::SetMyProperty(const std::string& key, const std::string& value) {
  SetMyProperty(key, value, [](bool, const std::optional<std::string>&) {});
}

void JoinedLobby::SetMyProperty(const std::string& key, const std::string& value, SuccessCallback callback) {
  SetMyProperties(StringDictionary{{key, value}}, std::move(callback));
}

void JoinedLobby::SetMyProperties(StringDictionary properties, SuccessCallback callback) {
  // Unlike the lobby properties, this request carries no lobby id, only the connection.
  if (auto lobbies = Lobbies(callback))
    lobbies->SetMyProperties(properties, std::move(callback), connection_);
}

void JoinedLobby::SetReadyStatus(bool isReady) {
  SetReadyStatus(isReady, [](bool, const std::optional<std::string>&) {});
}

void JoinedLobby::SetReadyStatus(bool isReady, SuccessCallback callback) {
  if (auto lobbies = Lobbies(callback)) lobbies->SetReadyStatus(isReady, std::move(callback), connection_);
}

void JoinedLobby::SetListener(const std::shared_ptr<ILobbyListener>& listener) {
  // Stored before Initialize runs, so Listener() already returns it there. A null pointer detaches
  // the current listener.
  listener_ = listener;
  // shared_from_this requires this lobby to be owned by a shared_ptr already, so a listener cannot
  // be set from the constructor.
  if (listener) listener->Initialize(shared_from_this());
}

// Has no callback: if the lobbies client is gone, the message is dropped silently.
void JoinedLobby::SendChatMessage(const std::string& message) {
  if (auto lobbies = lobbies_.lock()) lobbies->SendChatMessage(message, connection_);
}

void JoinedLobby::JoinTeam(const std::string& teamName, SuccessCallback callback) {
  if (auto lobbies = Lobbies(callback)) lobbies->JoinTeam(Id(), teamName, std::move(callback), connection_);
}

void JoinedLobby::StartGame(SuccessCallback callback) {
  if (auto lobbies = Lobbies(callback)) lobbies->StartGame(std::move(callback), connection_);
}

void JoinedLobby::GetLobbyRoomAccess(RoomAccessCallback callback) {
  GetLobbyRoomAccess(StringDictionary(), std::move(callback));
}

void JoinedLobby::GetLobbyRoomAccess(StringDictionary properties, RoomAccessCallback callback) {
  auto lobbies = lobbies_.lock();
  if (!lobbies) {
    callback(nullptr, "Not connected");
    return;
  }
  lobbies->GetLobbyRoomAccess(properties, std::move(callback), connection_);
}

void JoinedLobby::HandleMemberPropertyChanged(const MessagePtr& message) {
  LobbyMemberPropChangePacket packet;
  message->Deserialize(packet);
  // The packet names its lobby, so a change meant for another one is ignored. With LobbyId 7 here,
  // a packet for lobby 8 ends at this line.
  if (packet.LobbyId != data_->LobbyId) return;
  auto* member = Members().Find(packet.Username);
  if (!member) return;
  auto& properties = (*member)->Properties;
  // A member may have arrived without properties; the dictionary is created on its first change.
  if (!properties) properties.emplace();
  properties->Set(packet.Property, packet.Value);
  if (auto listener = Listener()) listener->OnMemberPropertyChanged(*member, packet.Property, packet.Value);
}

void JoinedLobby::HandleLeftLobby(const MessagePtr& message) {
  if (message->AsInt() != data_->LobbyId) return;
  // Set before the listener is told, so that it can rely on HasLeft.
  hasLeft_ = true;
  if (auto listener = Listener()) listener->OnLobbyLeft();
}

// Chat is passed straight to the listener and not kept, so messages that come while no listener is
// set are lost to this object.
void JoinedLobby::HandleChatMessage(const MessagePtr& message) {
  LobbyChatPacket packet;
  message->Deserialize(packet);
  if (auto listener = Listener()) listener->OnChatMessageReceived(packet);
}

void JoinedLobby::HandleMemberJoined(const MessagePtr& message) {
  auto member = data_->CreateLobbyMemberData();
  message->Deserialize(*member);
  // The user name is the key by which the later member messages find this entry.
  Members().Set(member->Username, member);
  if (auto listener = Listener()) listener->OnMemberJoined(member);
}

void JoinedLobby::HandleMemberLeft(const MessagePtr& message) {
  std::string username = message->AsString();
  auto* found = Members().Find(username);
  if (!found) return;
  // Copies the shared pointer out of the map, because found points into the entry that Remove
  // erases, and the listener still needs the member.
  auto member = *found;
  Members().Remove(username);
  if (auto listener = Listener()) listener->OnMemberLeft(member);
}

void JoinedLobby::HandleStateChange(const MessagePtr& message) {
  data_->LobbyState = static_cast<MasterServer::LobbyState>(message->AsInt());
  if (auto listener = Listener()) listener->OnLobbyStateChange(data_->LobbyState);
}

void JoinedLobby::HandleStatusTextChange(const MessagePtr& message) {
  data_->StatusText = message->AsString();
  if (auto listener = Listener()) listener->OnLobbyStatusTextChanged(data_->StatusText);
}

void JoinedLobby::HandleMemberChangedTeam(const MessagePtr& message) {
  StringPairPacket packet;
  message->Deserialize(packet);
  auto* member = Members().Find(packet.A);
  auto* team = Teams().Find(packet.B);
  // Both names must be known, or nothing changes. For A "ann" and B "red", the member "ann" gets
  // the name of team "red" and the listener receives both objects.
  if (!member || !team) return;
  (*member)->Team = (*team)->Name;
  if (auto listener = Listener()) listener->OnMemberTeamChanged(*member, *team);
}

void JoinedLobby::HandleMemberReadyStatusChange(const MessagePtr& message) {
  StringPairPacket packet;
  message->Deserialize(packet);
  // A is the user name and B the flag as text. For an unknown member the handler returns before
  // parsing, so bad text throws only for a known one, and before the listener is told.
  auto* member = Members().Find(packet.A);
  if (!member) return;
  (*member)->IsReady = ParseBoolean(packet.B);
  if (auto listener = Listener()) listener->OnMemberReadyStatusChanged(*member, (*member)->IsReady);
}

void JoinedLobby::HandleMasterChange(const MessagePtr& message) {
  data_->GameMaster = message->AsString();
  if (auto listener = Listener()) listener->OnMasterChanged(data_->GameMaster);
}

void JoinedLobby::HandlePropertyChanged(const MessagePtr& message) {
  StringPairPacket packet;
  message->Deserialize(packet);
  // A is the property's key and B its new value; a key not seen before is stored as well.
  Properties().Set(packet.A, packet.B);
  if (auto listener = Listener()) listener->OnLobbyPropertyChanged(packet.A, packet.B);
}

}  // namespace Tessel::MasterServer
