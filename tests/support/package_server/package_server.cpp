/*
 * Answers a client's account, lobby, room and spawn requests from tables held in memory. Each
 * connection is filed under its id with a generated user name, and its messages go through one
 * dispatcher to a handler that reads the packet, changes the tables and responds. Lobby changes
 * are also pushed to the peers whose LobbyId matches. A spawn request is only recorded at first;
 * reporting it as finalized creates the room that the finalization data, the game list and room
 * access then refer to. The handlers take no lock around these tables, so they rely on not running
 * at the same time.
 */
#include "support/package_server/package_server.h"

#include <charconv>

#include "support/aes_key_answer.h"
#include "tessel/networking/base_peer.h"
#include "tessel/networking/response_status.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/authentication/packets/string_pair_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_chat_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_join_team_packet.h"
#include "tessel/zull/modules/lobbies/packets/lobby_properties_set_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"
#include "tessel/zull/modules/rooms/packets/room_access_request_packet.h"
#include "tessel/zull/modules/spawner/packets/clients_spawn_request_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status_update_packet.h"
#include "tessel/zull/zull_dict_keys.h"

namespace support {

using Tessel::MasterServer::GameInfoPacket;
using Tessel::MasterServer::GameInfoType;
using Tessel::MasterServer::LobbyChatPacket;
using Tessel::MasterServer::LobbyDataPacket;
using Tessel::MasterServer::LobbyJoinTeamPacket;
using Tessel::MasterServer::LobbyMemberData;
using Tessel::MasterServer::LobbyPropertiesSetPacket;
using Tessel::MasterServer::LobbyPropertyData;
using Tessel::MasterServer::LobbyState;
using Tessel::MasterServer::LobbyTeamData;
using Tessel::MasterServer::SpawnStatus;
using Tessel::MasterServer::StringPairPacket;
using Tessel::MasterServer::ZullDictKeys;
using Tessel::Networking::BasePeer;
using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::IPeer;
using Tessel::Networking::ResponseStatus;
using Tessel::Networking::SerializationExtensions;
using Tessel::Networking::StringDictionary;
using Tessel::Networking::ZullOpCodes;

namespace {

// A missing key reads as "", so callers cannot tell it from an entry that is present but empty.
std::string Entry(const StringDictionary& data, const char* key) {
  const std::string* value = data.Find(key);
  return value ? *value : std::string();
}

std::shared_ptr<LobbyTeamData> Team(const std::string& name, int32_t min, int32_t max) {
  auto team = std::make_shared<LobbyTeamData>();
  team->Name = name;
  team->MinPlayers = min;
  team->MaxPlayers = max;
  return team;
}

}  // namespace

// The same key text is handed out on an AesKeyRequest and used to decrypt registrations, so both
// sides work with one key. The salt's characters are taken as raw bytes.
PackageServer::PackageServer(std::string aesSalt, std::string aesKey)
    : aesKey_(std::move(aesKey)),
      cipher_(std::vector<uint8_t>(aesSalt.begin(), aesSalt.end())),
      server_(std::make_shared<Tessel::Networking::ServerSocketWs>()) {
  server_->Connected().AddPermanent([this](IPeer& connection) {
    const int32_t id = connection.Id();
    Peer peer;
    peer.Connection = dynamic_cast<Tessel::Networking::BasePeer*>(&connection);
    // The counter only goes up, so a client that reconnects gets a new name and is not taken for
    // the member it was before.
    peer.Username = "user" + std::to_string(++connectionsSeen_);
    peers_.Set(id, peer);
    // Captures the id, not the Peer, and looks it up for each message: the entry lives in the
    // table and goes away on disconnect, after which a late message is ignored.
    connection.MessageReceived().AddPermanent([this, id](const std::shared_ptr<IIncommingMessage>& m) {
      if (Peer* from = peers_.Find(id)) OnMessage(*from, m);
    });
    // Only the connection's entry is dropped. Spawns keep the peer's id, which is why
    // ReportSpawnStatus has to cope with a peer that is no longer found.
    connection.Disconnected().AddPermanent([this, id](IPeer&) { peers_.Remove(id); });
  });
  // Listening starts after the handler is attached, so no connection can arrive without getting a
  // Peer.
  server_->Listen(0);
}

PackageServer::~PackageServer() { server_->Stop(); }

const std::string* PackageServer::PasswordOf(const std::string& username) const {
  const Account* account = accounts_.Find(username);
  return account ? &account->Password : nullptr;
}

bool PackageServer::IsConfirmed(const std::string& username) const {
  const Account* account = accounts_.Find(username);
  return account != nullptr && account->Confirmed;
}

const LobbyDataPacket* PackageServer::Lobby(int32_t id) const { return lobbies_.Find(id); }

LobbyDataPacket* PackageServer::LobbyOf(const Peer& peer) { return lobbies_.Find(peer.LobbyId); }

// Membership is judged by each peer's LobbyId, not by the lobby's Players. A handler therefore
// decides whether the sender gets a broadcast by setting LobbyId before or after this call.
template <class Send>
void PackageServer::ToMembers(int32_t lobbyId, const Send& send) {
  for (const auto& [id, peer] : peers_)
    if (peer.LobbyId == lobbyId) send(*peer.Connection);
}

// Confirmation and reset codes come from one counter, so no two mails carry the same code.
std::string PackageServer::NewCode() { return std::to_string(nextCode_++); }

// An unknown lobby id is ignored. The state is stored before members are told, so a request they
// send in answer already meets the new state.
void PackageServer::ChangeLobbyState(int32_t id, LobbyState state) {
  LobbyDataPacket* lobby = lobbies_.Find(id);
  if (lobby == nullptr) return;
  lobby->LobbyState = state;
  ToMembers(id, [state](BasePeer& to) {
    to.SendMessage(ZullOpCodes::LobbyStateChange, static_cast<int32_t>(state));
  });
}

void PackageServer::OnMessage(Peer& peer, const std::shared_ptr<IIncommingMessage>& message) {
  Message& m = *message;
  switch (m.OpCode()) {
    case ZullOpCodes::AesKeyRequest:
      return AnswerAesKeyRequest(m, aesKey_);
    case ZullOpCodes::RegisterAccount:
      return OnRegister(m);
    case ZullOpCodes::ConfirmEmail:
      return OnConfirmEmail(m);
    case ZullOpCodes::PasswordResetCodeRequest:
      return OnResetCodeRequest(m);
    case ZullOpCodes::PasswordChange:
      return OnPasswordChange(m);
    case ZullOpCodes::CreateLobby:
      return OnCreateLobby(peer, m);
    case ZullOpCodes::JoinLobby:
      return OnJoinLobby(peer, m);
    case ZullOpCodes::LeaveLobby:
      return OnLeaveLobby(peer, m);
    case ZullOpCodes::SetLobbyProperties:
      return OnSetLobbyProperties(peer, m);
    case ZullOpCodes::LobbySetReady:
      return OnSetReady(peer, m);
    case ZullOpCodes::JoinLobbyTeam:
      return OnJoinTeam(peer, m);
    case ZullOpCodes::LobbySendChatMessage:
      return OnChat(peer, m);
    case ZullOpCodes::LobbyStartGame:
      return OnStartGame(peer, m);
    case ZullOpCodes::GetLobbyRoomAccess:
      return OnLobbyRoomAccess(peer, m);
    case ZullOpCodes::FindGames:
      return OnFindGames(m);
    case ZullOpCodes::GetRoomAccess:
      return OnRoomAccess(m);
    case ZullOpCodes::ClientsSpawnRequest:
      return OnSpawnRequest(peer, m);
    case ZullOpCodes::AbortSpawnRequest:
      return OnAbortSpawn(m);
    case ZullOpCodes::GetSpawnFinalizationData:
      return OnFinalizationData(m);
    default:
      // Unknown op codes get an explicit answer too, so the client's request ends with a status.
      return m.Respond("Not handled by the package server", ResponseStatus::NotHandled);
  }
}

void PackageServer::OnRegister(Message& message) {
  StringDictionary data;
  try {
    SerializationExtensions::FromBytes(data, cipher_.Decrypt(message.AsBytes(), aesKey_));
  } catch (const std::exception&) {
    return message.Respond("Invalid registration data", ResponseStatus::Invalid);
  }
  // Recorded before the outcome is decided, so refused registrations are kept as well. Only data
  // that cannot be decrypted or read is left out.
  registrations_.push_back(data);
  // Fails with a bare status and no text, and creates no account.
  if (silentRegistrationFailure_) return message.Respond(ResponseStatus::Failed);
  const std::string username = Entry(data, "username");
  if (accounts_.ContainsKey(username))
    return message.Respond("Username is already taken", ResponseStatus::Failed);
  Account account;
  account.Password = Entry(data, "password");
  account.Email = Entry(data, "email");
  account.ConfirmationCode = NewCode();
  // The code goes only into the recorded mail, not into the response, so whoever confirms the
  // address has to take it from there.
  mails_.push_back({account.Email, account.ConfirmationCode});
  accounts_.Set(username, account);
  message.Respond(ResponseStatus::Success);
}

void PackageServer::OnConfirmEmail(Message& message) {
  const std::string code = message.AsString();
  for (const auto& [name, account] : accounts_) {
    // Confirmed accounts are skipped, so a code works once: sending it a second time ends in
    // "Invalid confirmation code".
    if (account.Confirmed || account.ConfirmationCode != code) continue;
    // The loop sees the accounts as const, so the change goes through a second lookup by name. It
    // adds or removes nothing, and the handler returns right after.
    accounts_.Find(name)->Confirmed = true;
    return message.Respond(ResponseStatus::Success);
  }
  message.Respond("Invalid confirmation code", ResponseStatus::Invalid);
}

void PackageServer::OnResetCodeRequest(Message& message) {
  const std::string email = message.AsString();
  for (const auto& [name, account] : accounts_) {
    if (account.Email != email) continue;
    Account& found = *accounts_.Find(name);
    // A new request overwrites the earlier code, so only the latest mail can be used to change the
    // password.
    found.ResetCode = NewCode();
    mails_.push_back({email, found.ResetCode});
    return message.Respond(ResponseStatus::Success);
  }
  message.Respond("No user with such an e-mail address", ResponseStatus::Failed);
}

void PackageServer::OnPasswordChange(Message& message) {
  StringDictionary data;
  SerializationExtensions::FromBytes(data, message.AsBytes());
  for (const auto& [name, account] : accounts_) {
    if (account.Email != Entry(data, "email")) continue;
    Account& found = *accounts_.Find(name);
    // The empty check matters: with no reset requested the stored code is "", and a request
    // without a "code" entry also reads as "", so comparing alone would let it through.
    if (found.ResetCode.empty() || found.ResetCode != Entry(data, "code"))
      return message.Respond("Invalid code", ResponseStatus::Invalid);
    found.Password = Entry(data, "password");
    // Clearing the code makes it good for one change; another needs a new request.
    found.ResetCode.clear();
    return message.Respond(ResponseStatus::Success);
  }
  message.Respond("No user with such an e-mail address", ResponseStatus::Failed);
}

void PackageServer::OnCreateLobby(Peer& peer, Message& message) {
  StringDictionary properties;
  SerializationExtensions::FromBytes(properties, message.AsBytes());
  const std::string factory = Entry(properties, ZullDictKeys::LobbyFactoryId.data());
  if (factory != kTwoTeamsFactory) return message.Respond("Invalid lobby factory", ResponseStatus::Failed);
  LobbyDataPacket lobby;
  lobby.LobbyId = nextLobbyId_++;
  lobby.LobbyType = factory;
  lobby.LobbyName = Entry(properties, ZullDictKeys::LobbyName.data());
  lobby.StatusText = "Waiting for players";
  // The creator becomes master but is not yet a member: Players stays empty and the peer's LobbyId
  // is untouched until it sends JoinLobby like everyone else.
  lobby.GameMaster = peer.Username;
  lobby.CurrentUserUsername = peer.Username;
  lobby.MaxPlayers = 8;
  lobby.LobbyProperties.emplace();
  // The factory id is already held as LobbyType, so it is kept out of the properties that members
  // and the game list see.
  for (const auto& [key, value] : properties)
    if (key != ZullDictKeys::LobbyFactoryId) lobby.LobbyProperties->Set(key, value);
  lobby.Teams.Set("Red", Team("Red", 1, 4));
  lobby.Teams.Set("Blue", Team("Blue", 1, 4));
  LobbyPropertyData map;
  map.Label = "Map";
  map.PropertyKey = std::string(ZullDictKeys::MapName);
  map.Options = std::vector<std::string>{"Fjord", "Glacier", "Longhouse"};
  lobby.Controls = std::vector<LobbyPropertyData>{map};
  lobby.EnableManualStart = true;
  lobby.EnableReadySystem = true;
  lobby.EnableTeamSwitching = true;
  // Copied out first, because the lobby is moved into the table before the response needs its id.
  const int32_t id = lobby.LobbyId;
  lobbies_.Set(id, std::move(lobby));
  message.Respond(id, ResponseStatus::Success);
}

void PackageServer::OnJoinLobby(Peer& peer, Message& message) {
  const int32_t id = message.AsInt();
  LobbyDataPacket* lobby = lobbies_.Find(id);
  if (lobby == nullptr) return message.Respond("Lobby was not found", ResponseStatus::Failed);
  if (lobby->Players.ContainsKey(peer.Username))
    return message.Respond("Already in the lobby", ResponseStatus::Failed);
  // The smaller team takes the newcomer.
  std::string team = lobby->Teams.begin()->first;
  // Starts at the largest value so that the first team always beats it. The strict comparison
  // keeps the earlier team on a tie: with 2 in one team and 1 in the other the newcomer goes to
  // the second, with 1 and 1 to whichever is iterated first.
  std::size_t fewest = SIZE_MAX;
  for (const auto& [name, data] : lobby->Teams) {
    std::size_t count = 0;
    for (const auto& [user, member] : lobby->Players) count += member->Team == name ? 1 : 0;
    if (count < fewest) {
      fewest = count;
      team = name;
    }
  }
  auto member = std::make_shared<LobbyMemberData>();
  member->Username = peer.Username;
  member->Team = team;
  // Sent before the newcomer's LobbyId is set, so only the members already there hear of the join.
  // The newcomer gets the whole lobby in the response instead.
  ToMembers(id, [&](BasePeer& to) { to.SendMessage(ZullOpCodes::LobbyMemberJoined, *member); });
  lobby->Players.Set(peer.Username, member);
  peer.LobbyId = id;
  // Works on a copy, since CurrentUserUsername names the receiver and must not change in the
  // stored lobby. It is taken after the member was added, so newcomers find themselves in it.
  LobbyDataPacket view = *lobby;
  view.CurrentUserUsername = peer.Username;
  message.Respond(view, ResponseStatus::Success);
}

void PackageServer::OnLeaveLobby(Peer& peer, Message& message) {
  const int32_t id = message.AsInt();
  LobbyDataPacket* lobby = lobbies_.Find(id);
  if (lobby == nullptr || peer.LobbyId != id)
    return message.Respond("Not in the lobby", ResponseStatus::Failed);
  lobby->Players.Remove(peer.Username);
  // Reset before the broadcast below, so the leaver gets LeftLobby while only those who remain get
  // LobbyMemberLeft. 0 stands for being in no lobby.
  peer.LobbyId = 0;
  message.Respond(ResponseStatus::Success);
  peer.Connection->SendMessage(ZullOpCodes::LeftLobby, id);
  ToMembers(id, [&](BasePeer& to) {
    to.SendMessage(ZullOpCodes::LobbyMemberLeft, std::string_view(peer.Username));
  });
  // A departing master is replaced by the first remaining member in iteration order. When the last
  // member leaves, the lobby stays in the table with its old master.
  if (lobby->GameMaster == peer.Username && !lobby->Players.empty()) {
    lobby->GameMaster = lobby->Players.begin()->first;
    ToMembers(id, [&](BasePeer& to) {
      to.SendMessage(ZullOpCodes::LobbyMasterChange, std::string_view(lobby->GameMaster));
    });
  }
}

void PackageServer::OnSetLobbyProperties(Peer& peer, Message& message) {
  LobbyPropertiesSetPacket set;
  message.Deserialize(set);
  LobbyDataPacket* lobby = lobbies_.Find(set.LobbyId);
  // Membership is checked before mastery, so an outsider gets Failed and a member who is not the
  // master gets Unauthorized.
  if (lobby == nullptr || peer.LobbyId != set.LobbyId)
    return message.Respond("Not in the lobby", ResponseStatus::Failed);
  if (lobby->GameMaster != peer.Username)
    return message.Respond("Only the master can change the lobby", ResponseStatus::Unauthorized);
  // Each property goes out as a message of its own: changing two sends two to every member, the
  // master included, before the master's request is answered.
  for (const auto& [key, value] : *set.Properties) {
    lobby->LobbyProperties->Set(key, value);
    StringPairPacket pair;
    pair.A = key;
    pair.B = value;
    ToMembers(set.LobbyId, [&](BasePeer& to) { to.SendMessage(ZullOpCodes::LobbyPropertyChanged, pair); });
  }
  message.Respond(ResponseStatus::Success);
}

void PackageServer::OnSetReady(Peer& peer, Message& message) {
  // A found lobby implies an entry in its Players, because joining and leaving change LobbyId and
  // Players together. The unchecked lookup below depends on that.
  LobbyDataPacket* lobby = LobbyOf(peer);
  if (lobby == nullptr) return message.Respond("Not in a lobby", ResponseStatus::Failed);
  // Exactly 1 means ready; every other number, such as 0 or 2, means not ready.
  const bool ready = message.AsInt() == 1;
  (*lobby->Players.Find(peer.Username))->IsReady = ready;
  StringPairPacket pair;
  pair.A = peer.Username;
  pair.B = ready ? "True" : "False";
  ToMembers(peer.LobbyId,
            [&](BasePeer& to) { to.SendMessage(ZullOpCodes::LobbyMemberReadyStatusChange, pair); });
  message.Respond(ResponseStatus::Success);
}

void PackageServer::OnJoinTeam(Peer& peer, Message& message) {
  LobbyJoinTeamPacket join;
  message.Deserialize(join);
  LobbyDataPacket* lobby = lobbies_.Find(join.LobbyId);
  if (lobby == nullptr || peer.LobbyId != join.LobbyId)
    return message.Respond("Not in the lobby", ResponseStatus::Failed);
  // Checked against the lobby's own teams, so a member's Team always names one that exists there.
  if (!lobby->Teams.ContainsKey(join.TeamName))
    return message.Respond("Invalid team", ResponseStatus::Failed);
  (*lobby->Players.Find(peer.Username))->Team = join.TeamName;
  StringPairPacket pair;
  pair.A = peer.Username;
  pair.B = join.TeamName;
  // The sender has its LobbyId set, so it receives this notice along with the others, ahead of the
  // response.
  ToMembers(join.LobbyId, [&](BasePeer& to) { to.SendMessage(ZullOpCodes::LobbyMemberChangedTeam, pair); });
  message.Respond(ResponseStatus::Success);
}

void PackageServer::OnChat(Peer& peer, Message& message) {
  // Chat gets no response either way. From a peer outside any lobby it is dropped; otherwise the
  // sender gets its own line back through the broadcast.
  if (LobbyOf(peer) == nullptr) return;
  LobbyChatPacket chat;
  chat.Sender = peer.Username;
  chat.Message = message.AsString();
  ToMembers(peer.LobbyId, [&](BasePeer& to) { to.SendMessage(ZullOpCodes::LobbyChatMessage, chat); });
}

void PackageServer::OnStartGame(Peer& peer, Message& message) {
  LobbyDataPacket* lobby = LobbyOf(peer);
  if (lobby == nullptr) return message.Respond("Not in a lobby", ResponseStatus::Failed);
  if (lobby->GameMaster != peer.Username)
    return message.Respond("Only the master can start the game", ResponseStatus::Unauthorized);
  // The response goes out before the state change, so the master sees its request succeed first
  // and then receives the same LobbyStateChange as the other members.
  message.Respond(ResponseStatus::Success);
  ChangeLobbyState(peer.LobbyId, LobbyState::GameInProgress);
}

void PackageServer::OnLobbyRoomAccess(Peer& peer, Message& message) {
  LobbyDataPacket* lobby = LobbyOf(peer);
  // Access exists only while the game is in progress, so a request made before OnStartGame or
  // after a later state change is refused.
  if (lobby == nullptr || lobby->LobbyState != LobbyState::GameInProgress)
    return message.Respond("The game is not running", ResponseStatus::Failed);
  Tessel::MasterServer::RoomAccessPacket access;
  access.Token = kRoomToken;
  access.RoomIp = "127.0.0.1";
  access.RoomPort = 1;
  // This is the lobby's id, not a key of rooms_: starting a lobby's game adds no room to that
  // table.
  access.RoomId = lobby->LobbyId;
  message.Respond(access, ResponseStatus::Success);
}

int32_t PackageServer::AddRoom(const std::string& name, int32_t maxPlayers, int32_t onlinePlayers,
                               const std::string& password, const std::string& mapName) {
  Room room;
  room.Info.Id = nextRoomId_++;
  room.Info.Type = GameInfoType::Room;
  room.Info.Name = name;
  room.Info.Address = "127.0.0.1:1";
  room.Info.MaxPlayers = maxPlayers;
  room.Info.OnlinePlayers = onlinePlayers;
  // The list entry only says that a password is needed. The password itself stays in Room, outside
  // the Info that OnFindGames sends.
  room.Info.IsPasswordProtected = !password.empty();
  room.Info.Properties.emplace();
  // An empty map name leaves the property out altogether instead of listing it as blank.
  if (!mapName.empty()) room.Info.Properties->Set(std::string(ZullDictKeys::MapName), mapName);
  room.Password = password;
  const int32_t id = room.Info.Id;
  rooms_.Set(id, std::move(room));
  return id;
}

void PackageServer::OnFindGames(Message& message) {
  std::vector<GameInfoPacket> games;
  // Lobbies come first, then rooms. The two are numbered by separate counters, so a lobby and a
  // room may share an id and only Type tells them apart. Lobbies are listed in whatever state they
  // are.
  for (const auto& [id, lobby] : lobbies_) {
    GameInfoPacket info;
    info.Id = id;
    info.Type = GameInfoType::Lobby;
    info.Name = lobby.LobbyName.value_or("");
    info.MaxPlayers = lobby.MaxPlayers;
    info.OnlinePlayers = static_cast<int32_t>(lobby.Players.Count());
    info.Properties = lobby.LobbyProperties;
    games.push_back(std::move(info));
  }
  for (const auto& [id, room] : rooms_) games.push_back(room.Info);
  message.Respond(SerializationExtensions::ToBytes(games), ResponseStatus::Success);
}

void PackageServer::OnRoomAccess(Message& message) {
  Tessel::MasterServer::RoomAccessRequestPacket request;
  message.Deserialize(request);
  const Room* room = rooms_.Find(request.RoomId);
  if (room == nullptr) return message.Respond("Room does not exist", ResponseStatus::Failed);
  // Compared as plain text, so a room without a password admits only a request whose password is
  // empty too.
  if (room->Password != request.Password)
    return message.Respond("Invalid password", ResponseStatus::Unauthorized);
  // Reached only once the room and password have been accepted, so refused requests leave no trace
  // here.
  grantedRooms_.push_back(request.RoomId);
  Tessel::MasterServer::RoomAccessPacket access;
  access.Token = kRoomToken;
  access.RoomIp = "127.0.0.1";
  access.RoomPort = 1;
  access.RoomId = request.RoomId;
  message.Respond(access, ResponseStatus::Success);
}

void PackageServer::OnSpawnRequest(Peer& peer, Message& message) {
  Tessel::MasterServer::ClientsSpawnRequestPacket request;
  message.Deserialize(request);
  // Options and spawn are appended together, even when no options were sent, so the same index in
  // both lists belongs to one request.
  spawnRequests_.push_back(request.Options.value_or(StringDictionary{}));
  spawns_.push_back({peer.Connection->Id(), std::nullopt});
  // The id is the list size after the append, so ids count from 1: the first request gets 1 and
  // sits at index 0.
  message.Respond(static_cast<int32_t>(spawns_.size()), ResponseStatus::Success);
}

// Ids outside the range handed out are ignored. With 2 spawns, 1 and 2 are accepted while 0 and 3
// do nothing.
void PackageServer::ReportSpawnStatus(int32_t spawnId, SpawnStatus status) {
  if (spawnId < 1 || spawnId > static_cast<int32_t>(spawns_.size())) return;
  Spawn& spawn = spawns_[static_cast<std::size_t>(spawnId - 1)];
  // The room is made on the first Finalized only; reporting it again sends the status but keeps
  // the same room. It has to exist before the update goes out, because the client may ask for its
  // id as soon as it hears.
  if (status == SpawnStatus::Finalized && !spawn.RoomId) {
    const StringDictionary& options = spawnRequests_[static_cast<std::size_t>(spawnId - 1)];
    const std::string limit = Entry(options, ZullDictKeys::MaxPlayers.data());
    // Stays 0 when the option is missing, is not a number or does not fit; "16" gives 16.
    int32_t maxPlayers = 0;
    std::from_chars(limit.data(), limit.data() + limit.size(), maxPlayers);
    spawn.RoomId = AddRoom(Entry(options, ZullDictKeys::RoomName.data()), maxPlayers, 0, "",
                           Entry(options, ZullDictKeys::MapName.data()));
  }
  // The requester is looked up only now, so a room is still created for a client that has
  // disconnected, and just the notice is skipped.
  Peer* peer = peers_.Find(spawn.PeerId);
  if (peer == nullptr) return;
  Tessel::MasterServer::SpawnStatusUpdatePacket update;
  update.SpawnId = spawnId;
  update.Status = status;
  peer->Connection->SendMessage(ZullOpCodes::SpawnRequestStatusChange, update);
}

void PackageServer::OnAbortSpawn(Message& message) {
  // Counted and answered with success even when aborts are ignored. In that case the client gets
  // the response but no Aborted status follows.
  ++abortRequests_;
  const int32_t spawnId = message.AsInt();
  message.Respond(ResponseStatus::Success);
  if (!ignoreAborts_) ReportSpawnStatus(spawnId, SpawnStatus::Aborted);
}

void PackageServer::OnFinalizationData(Message& message) {
  const int32_t spawnId = message.AsInt();
  // The range is tested first, so the index is valid when RoomId is read. A spawn that never
  // reached Finalized has no room and is refused.
  if (spawnId < 1 || spawnId > static_cast<int32_t>(spawns_.size()) || !spawns_[spawnId - 1].RoomId)
    return message.Respond("Spawn is not finalized", ResponseStatus::Failed);
  StringDictionary data;
  // Text set in roomIdText_ takes the place of the real room id. If the result holds no value, the
  // key is left out and the client gets a successful answer without a room id.
  const std::optional<std::string> roomId =
      roomIdText_ ? *roomIdText_ : std::optional<std::string>(std::to_string(*spawns_[spawnId - 1].RoomId));
  if (roomId) data.Set(std::string(ZullDictKeys::RoomId), *roomId);
  message.Respond(SerializationExtensions::ToBytes(data), ResponseStatus::Success);
}

}  // namespace support
