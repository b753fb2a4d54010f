#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tessel/networking/base_peer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/server_socket_ws.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/aes_payload_cipher.h"
#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status.h"

namespace support {

// A master server of the package's own account and lobby requests, on loopback, for the
// package's windows: the key exchange, registration with a mailed confirmation code, the
// password reset by mailed code, lobbies with teams, ready states, chat, properties that
// only the master may change, and a manual start; the games list of rooms and lobbies, room
// access with passwords, and spawn requests whose progress the test reports. Accounts and lobbies live in
// memory; "mails" are kept for the test to read. Lobby members are named "user1", "user2", ... in the order
// their connections arrive. Runs on the main thread, stepped by the engine.
class PackageServer {
 public:
  struct Mail {
    std::string To;
    std::string Code;
  };
  // A lobby factory: the lobby's type, its teams and its editable properties.
  static constexpr const char* kTwoTeamsFactory = "TwoTeams";
  static constexpr const char* kRoomToken = "lobby-room-token";

  explicit PackageServer(std::string aesSalt, std::string aesKey = "package-server-key");
  ~PackageServer();
  PackageServer(const PackageServer&) = delete;
  PackageServer& operator=(const PackageServer&) = delete;

  int32_t Port() const { return server_->LocalPort(); }
  int Connections() const { return static_cast<int>(peers_.Count()); }
  const std::vector<Mail>& Mails() const { return mails_; }
  // The password an account has now, or nothing for an unknown name.
  const std::string* PasswordOf(const std::string& username) const;
  bool IsConfirmed(const std::string& username) const;
  // The registrations received, as decrypted dictionaries.
  const std::vector<Tessel::Networking::StringDictionary>& Registrations() const { return registrations_; }
  // From now on registrations fail with a reply that carries no text.
  void FailRegistrationsWithoutText() { silentRegistrationFailure_ = true; }
  // The lobby as the master keeps it (CurrentUserUsername is the creator's), or null.
  const Tessel::MasterServer::LobbyDataPacket* Lobby(int32_t id) const;
  // Pushes a lobby's state to its members, as the lobby's game server would make it change.
  void ChangeLobbyState(int32_t id, Tessel::MasterServer::LobbyState state);

  // A listed room; an empty password lets anybody in. Returns its id.
  int32_t AddRoom(const std::string& name, int32_t maxPlayers, int32_t onlinePlayers,
                  const std::string& password = "", const std::string& mapName = "");
  // The room ids access was granted to, in order.
  const std::vector<int32_t>& GrantedRooms() const { return grantedRooms_; }
  // The spawn requests received, as their options, in order; a request's id is its index + 1.
  const std::vector<Tessel::Networking::StringDictionary>& SpawnRequests() const { return spawnRequests_; }
  // Pushes a spawn status to the requester. Finalized makes the room of the request's options.
  void ReportSpawnStatus(int32_t spawnId, Tessel::MasterServer::SpawnStatus status);
  // From now on finalization data carries this text as the room id, or no room id at all.
  void FinalizeWithRoomIdText(std::optional<std::string> text) { roomIdText_ = std::move(text); }
  // From now on an abort is acknowledged but no status follows.
  void IgnoreAborts() { ignoreAborts_ = true; }
  int AbortRequests() const { return abortRequests_; }

 private:
  using Message = Tessel::Networking::IIncommingMessage;
  struct Account {
    std::string Password;
    std::string Email;
    std::string ConfirmationCode;
    std::string ResetCode;
    bool Confirmed = false;
  };
  struct Room {
    Tessel::MasterServer::GameInfoPacket Info;
    std::string Password;
  };
  struct Spawn {
    int32_t PeerId = 0;
    std::optional<int32_t> RoomId;
  };
  struct Peer {
    Tessel::Networking::BasePeer* Connection = nullptr;
    std::string Username;
    int32_t LobbyId = 0;
  };

  void OnMessage(Peer& peer, const std::shared_ptr<Message>& message);
  void OnRegister(Message& message);
  void OnConfirmEmail(Message& message);
  void OnResetCodeRequest(Message& message);
  void OnPasswordChange(Message& message);
  void OnCreateLobby(Peer& peer, Message& message);
  void OnJoinLobby(Peer& peer, Message& message);
  void OnLeaveLobby(Peer& peer, Message& message);
  void OnSetLobbyProperties(Peer& peer, Message& message);
  void OnSetReady(Peer& peer, Message& message);
  void OnJoinTeam(Peer& peer, Message& message);
  void OnChat(Peer& peer, Message& message);
  void OnStartGame(Peer& peer, Message& message);
  void OnLobbyRoomAccess(Peer& peer, Message& message);
  void OnFindGames(Message& message);
  void OnRoomAccess(Message& message);
  void OnSpawnRequest(Peer& peer, Message& message);
  void OnAbortSpawn(Message& message);
  void OnFinalizationData(Message& message);

  Tessel::MasterServer::LobbyDataPacket* LobbyOf(const Peer& peer);
  // Every member of the lobby, as their connections.
  template <class Send>
  void ToMembers(int32_t lobbyId, const Send& send);
  std::string NewCode();

  std::string aesKey_;
  Tessel::MasterServer::AesPayloadCipher cipher_;
  std::shared_ptr<Tessel::Networking::ServerSocketWs> server_;
  Tessel::Utils::OrderedMap<int32_t, Peer> peers_;
  int32_t connectionsSeen_ = 0;
  Tessel::Utils::OrderedMap<std::string, Account> accounts_;
  std::vector<Tessel::Networking::StringDictionary> registrations_;
  std::vector<Mail> mails_;
  bool silentRegistrationFailure_ = false;
  int32_t nextCode_ = 4100;
  int32_t nextLobbyId_ = 1;
  Tessel::Utils::OrderedMap<int32_t, Tessel::MasterServer::LobbyDataPacket> lobbies_;
  Tessel::Utils::OrderedMap<int32_t, Room> rooms_;
  int32_t nextRoomId_ = 100;
  std::vector<int32_t> grantedRooms_;
  std::vector<Tessel::Networking::StringDictionary> spawnRequests_;
  std::vector<Spawn> spawns_;
  // Set: the finalization data's room id is this text instead of the spawned room's.
  std::optional<std::optional<std::string>> roomIdText_;
  bool ignoreAborts_ = false;
  int abortRequests_ = 0;
};

}  // namespace support
