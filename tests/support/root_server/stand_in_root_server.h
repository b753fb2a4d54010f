#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../loopback_http_server.h"
#include "../room_ticket.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/root_master_server/room_key_packet.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/response_status.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/server_socket_ws.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/aes_payload_cipher.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"

namespace support {

// A root master server for tests and local runs, on loopback: our own server socket with
// the real key exchange and login, and the two pages the client reads at start (the root
// address lookup and the address echo) over HTTP. Players live in memory: the first login
// of an empty or unknown id makes a new document, later logins with its id get it back.
// A game-server request is answered with a room key and room access with a grant, or with
// the failures a test scripts. Runs on the main thread, stepped by the engine like the
// client's sockets.
class StandInRootServer {
 public:
  // How the game-server request is answered: Success sends the room key encrypted with the
  // connection's key; any other status sends the text; no reply at all lets it time out.
  struct GameServerReply {
    Tessel::Networking::ResponseStatus Status = Tessel::Networking::ResponseStatus::Success;
    std::string FailureText;
    bool Silent = false;
    // Sends the key's bytes without encrypting them.
    bool Unencrypted = false;
    Vellgard::RoomKeyPacket Key;
  };
  // How room access is answered: the access, or a refusal with its text.
  struct RoomAccessReply {
    bool Granted = true;
    std::string RefusalText = "Room is full";
    Tessel::MasterServer::RoomAccessPacket Access;
  };

  static constexpr const char* kLookupPath = "/getHostIP.php";
  static constexpr const char* kEchoPath = "/ip";

  // port 0 takes a free port. The salt is the one the client is configured with.
  StandInRootServer(std::string aesSalt, int32_t port = 0, std::string aesKey = "stand-in-root-key");
  ~StandInRootServer();

  int32_t Port() const { return server_->LocalPort(); }
  std::string LookupUrl() const { return http_.Url(kLookupPath); }
  std::string EchoUrl() const { return http_.Url(kEchoPath); }
  // Closes every open client connection; the server goes on listening.
  void DisconnectAll();
  int OpenConnections() const { return static_cast<int>(peers_.size()); }

  // From now on every key exchange is answered with a failure.
  void RefuseKeyExchanges() { refuseKeyExchanges_ = true; }
  void SetGameServerReply(GameServerReply reply) { gameServerReply_ = std::move(reply); }
  void SetRoomAccessReply(RoomAccessReply reply) { roomAccessReply_ = std::move(reply); }
  // From now on game-server requests are answered with a room of this game server: the map
  // asked for, and a fresh one-time token of the tickets that the game server checks.
  void ServeGameServer(int32_t port, RoomTicket tickets);
  // The maps asked for, in order.
  const std::vector<int32_t>& GameServerRequests() const { return gameServerRequests_; }
  // The room ids access was asked for, in order.
  const std::vector<int32_t>& RoomAccessRequests() const { return roomAccessRequests_; }

  // The decrypted login dictionaries, in order.
  const std::vector<Tessel::Networking::StringDictionary>& Logins() const { return logins_; }
  int KeyExchanges() const { return keyExchanges_; }
  const Tessel::Utils::OrderedMap<std::string, Vellgard::PlayerDbEntry>& Players() const { return players_; }
  // The documents themselves, for a test that gives a player something.
  Tessel::Utils::OrderedMap<std::string, Vellgard::PlayerDbEntry>& Players() { return players_; }

 private:
  void OnMessage(const std::shared_ptr<Tessel::Networking::IIncommingMessage>& message);
  void OnLogin(Tessel::Networking::IIncommingMessage& message);
  void OnGameServerRequest(Tessel::Networking::IIncommingMessage& message);
  void OnRoomAccessRequest(Tessel::Networking::IIncommingMessage& message);
  // The menu's requests (equip, rename, upgrade, delete account); false for other op codes.
  bool OnMenuRequest(Tessel::Networking::IIncommingMessage& message);
  // The document of the player logged in on the message's connection, or none.
  Vellgard::PlayerDbEntry* PlayerOf(const Tessel::Networking::IIncommingMessage& message);
  // The shop, challenge, ranking and daily-reward ops (stand_in_root_shop_ops.cpp); false
  // for any other op.
  bool OnShopOp(Tessel::Networking::IIncommingMessage& message);

  std::string aesKey_;
  Tessel::MasterServer::AesPayloadCipher cipher_;
  std::shared_ptr<Tessel::Networking::ServerSocketWs> server_;
  LoopbackHttpServer http_;
  std::vector<Tessel::Networking::IPeer*> peers_;
  std::vector<Tessel::Networking::StringDictionary> logins_;
  int keyExchanges_ = 0;
  bool refuseKeyExchanges_ = false;
  GameServerReply gameServerReply_;
  RoomAccessReply roomAccessReply_;
  std::optional<RoomTicket> tickets_;
  std::vector<int32_t> gameServerRequests_;
  std::vector<int32_t> roomAccessRequests_;
  Tessel::Utils::OrderedMap<std::string, Vellgard::PlayerDbEntry> players_;
  // The player id each open connection logged in with.
  Tessel::Utils::OrderedMap<Tessel::Networking::IPeer*, std::string> sessions_;
};

}  // namespace support
