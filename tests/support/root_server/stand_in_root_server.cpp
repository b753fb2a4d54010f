/*
 * Plays the root server in memory: two HTTP routes answer the address lookups, and a WebSocket
 * server takes the game's messages. OnMessage hands each one to the handler for its op code. Login
 * ties a connection to a player document through sessions_ and players_, which the menu requests
 * then use to find and change that player. Requests for a game server and for room access are
 * answered from prepared replies, which ServeGameServer points at a real port.
 */
#include "stand_in_root_server.h"

#include <algorithm>

#include "../aes_key_answer.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/response_status.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/document_id.h"
#include "tessel/zull/modules/rooms/packets/room_access_request_packet.h"

namespace support {

using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::IPeer;
using Tessel::Networking::ResponseStatus;
using Tessel::Networking::SerializationExtensions;
using Tessel::Networking::StringDictionary;
using Tessel::Networking::ZullOpCodes;

namespace {

// The default outfit, from the same content files the client reads: each default item that
// the catalogue holds is worn and owned at level 1.
void DressInDefaults(Vellgard::PlayerDbEntry& player) {
  using Vellgard::ITEM_TYPE;
  using Vellgard::ItemRegistry;
  const Vellgard::ContentLibrary* content = Vellgard::ContentLibrary::Default();
  if (content == nullptr) return;
  // Looks the item up, and on a hit also adds it to the unlocked items, so nothing is worn without
  // being owned. Returns the id, or 0 when the catalogue lacks the item, which leaves that slot at
  // 0.
  auto owns = [&](ITEM_TYPE category, std::int32_t id) {
    for (const auto& list : content->items->Items) {
      for (const auto& item : list->Items) {
        if (item->category == category && item->id == id) {
          Vellgard::UnlockedItemDbEntry unlocked;
          unlocked.ItemType = static_cast<std::int32_t>(category);
          unlocked.ItemID = id;
          player.UnlockedItems.push_back(unlocked);
          return id;
        }
      }
    }
    return 0;
  };
  player.Inventory->Beard = owns(ITEM_TYPE::BEARD, ItemRegistry::DEFAULT_BEARD);
  player.Inventory->Hair = owns(ITEM_TYPE::HAIR, ItemRegistry::NO_HAIR);
  player.Inventory->Torso = owns(ITEM_TYPE::TORSO, ItemRegistry::DEFAULT_TORSO);
  player.Inventory->MainWeapon = owns(ITEM_TYPE::MAIN_WEAPON, ItemRegistry::DEFAULT_MAIN_WEAPON);
  // Looked up as MAIN_WEAPON on purpose: the unlocked entry gets that category too, and that is
  // where Owned searches when the off hand is equipped.
  player.Inventory->OffHandWeapon = owns(ITEM_TYPE::MAIN_WEAPON, ItemRegistry::DEFAULT_OFF_WEAPON);
}

Vellgard::PlayerDbEntry NewPlayer() {
  Vellgard::PlayerDbEntry player;
  player._id = Tessel::Utils::DocumentId::GenerateNewId();
  player.Name = Vellgard::PlayerDbEntry::DEFAULT_PLAYER_NAME;
  // Must come before DressInDefaults, which writes through Inventory.
  player.Inventory.emplace();
  DressInDefaults(player);
  player.Funds.emplace();
  player.Funds->Coins = 100;
  player.ActiveQuest.emplace();
  player.Created = Tessel::Utils::DateTime::UtcNow();
  return player;
}

}  // namespace

StandInRootServer::StandInRootServer(std::string aesSalt, int32_t port, std::string aesKey)
    : aesKey_(std::move(aesKey)),
      cipher_(std::vector<uint8_t>(aesSalt.begin(), aesSalt.end())),
      server_(std::make_shared<Tessel::Networking::ServerSocketWs>()) {
  LoopbackHttpServer::Reply lookup;
  lookup.body = "127.0.0.1\n";
  http_.Route(kLookupPath, lookup);
  LoopbackHttpServer::Reply echo;
  echo.body = "<html><body>Current IP Address: 127.0.0.1</body></html>";
  http_.Route(kEchoPath, echo);
  // The handlers are attached before Listen at the end, so no connection can arrive unobserved.
  // Messages and disconnects are subscribed to per peer as it connects.
  server_->Connected().AddPermanent([this](IPeer& peer) {
    peers_.push_back(&peer);
    peer.MessageReceived().AddPermanent(
        [this](const std::shared_ptr<IIncommingMessage>& m) { OnMessage(m); });
    peer.Disconnected().AddPermanent([this](IPeer& gone) {
      // peers_ and sessions_ hold plain pointers, so both must forget a peer when it goes.
      // Otherwise DisconnectAll would use a dead pointer, and a new peer at the same address would
      // take over the old session.
      std::erase(peers_, &gone);
      sessions_.Remove(&gone);
    });
  });
  server_->Listen(port);
}

StandInRootServer::~StandInRootServer() { server_->Stop(); }

void StandInRootServer::DisconnectAll() {
  // Iterates over a copy, because a disconnect can run the handler that erases from peers_ and
  // would upset the loop.
  const auto open = peers_;
  for (IPeer* peer : open) peer->Disconnect("Stand-in closing");
}

// Each branch that takes the message returns. The menu and shop handlers report by their result
// whether the op was theirs, and what nobody claims is answered as NotHandled, so the client is
// not left waiting.
void StandInRootServer::OnMessage(const std::shared_ptr<IIncommingMessage>& message) {
  if (message->OpCode() == ZullOpCodes::AesKeyRequest) {
    // Counted before the refusal test, so refused exchanges are included.
    ++keyExchanges_;
    if (refuseKeyExchanges_) return message->Respond("Key exchange refused", ResponseStatus::Failed);
    return AnswerAesKeyRequest(*message, aesKey_);
  }
  if (message->OpCode() == ZullOpCodes::LogIn) return OnLogin(*message);
  if (message->OpCode() == ZullOpCodes::GetRoomAccess) return OnRoomAccessRequest(*message);
  if (message->OpCode() ==
      static_cast<int16_t>(Vellgard::ServerProtocolCodes::ROOT_CLIENT_REQUESTS_GAME_SERVER))
    return OnGameServerRequest(*message);
  if (OnMenuRequest(*message)) return;
  if (OnShopOp(*message)) return;
  message->Respond("Not handled by the stand-in root server", ResponseStatus::NotHandled);
}

void StandInRootServer::OnLogin(IIncommingMessage& message) {
  StringDictionary login;
  try {
    SerializationExtensions::FromBytes(login, cipher_.Decrypt(message.AsBytes(), aesKey_));
  } catch (const std::exception&) {
    return message.Respond("Invalid login data", ResponseStatus::Invalid);
  }
  // Kept once it has been decrypted and parsed, whether or not the user id turns out to be known.
  logins_.push_back(login);
  const std::string* userid = login.Find("userid");
  Vellgard::PlayerDbEntry* player = userid ? players_.Find(*userid) : nullptr;
  // A missing or unknown user id makes a new player under a freshly generated id, not under the id
  // sent. The client learns its id from the document in the reply and has to send that one to get
  // the same player next time.
  if (player == nullptr) {
    Vellgard::PlayerDbEntry created = NewPlayer();
    const std::string id = created._id.ToString();
    players_.Set(id, std::move(created));
    // Looked up again because created has been moved from; the changes below must reach the stored
    // document.
    player = players_.Find(id);
  }
  ++player->LoginCount;
  // From here on PlayerOf finds this player for the connection. A second login on the same
  // connection replaces the first.
  if (auto peer = message.Peer()) sessions_.Set(peer.get(), player->_id.ToString());
  message.Respond(cipher_.Encrypt(player->ToBytes(), aesKey_), ResponseStatus::Success);
}

// Switches both prepared replies to one real game server. They are reset first, so settings made
// earlier, such as a refusal, do not carry over, and both name room 1 so that the key and the
// access agree.
void StandInRootServer::ServeGameServer(int32_t port, RoomTicket tickets) {
  constexpr int32_t kRoom = 1;
  tickets_ = std::move(tickets);
  gameServerReply_ = GameServerReply{};
  gameServerReply_.Key.RoomID = kRoom;
  gameServerReply_.Key.SecretKey = "";
  roomAccessReply_ = RoomAccessReply{};
  roomAccessReply_.Access.RoomIp = "127.0.0.1";
  roomAccessReply_.Access.RoomPort = port;
  roomAccessReply_.Access.RoomId = kRoom;
}

void StandInRootServer::OnGameServerRequest(IIncommingMessage& message) {
  gameServerRequests_.push_back(message.AsInt());
  // With tickets in use, each request gets a newly issued one. The scene asked for is also put
  // into the room access reply, so that reply follows the latest game server request: after
  // requests for scenes 2 and 5 it says 5.
  if (tickets_) {
    gameServerReply_.Key.SceneID = message.AsInt();
    gameServerReply_.Key.Token = tickets_->Issue();
    roomAccessReply_.Access.SceneID = message.AsInt();
  }
  const GameServerReply& reply = gameServerReply_;
  // Leaves the client without an answer, though the request has already been recorded.
  if (reply.Silent) return;
  if (reply.Status != ResponseStatus::Success) return message.Respond(reply.FailureText, reply.Status);
  message.Respond(reply.Unencrypted ? reply.Key.ToBytes() : cipher_.Encrypt(reply.Key.ToBytes(), aesKey_),
                  ResponseStatus::Success);
}

void StandInRootServer::OnRoomAccessRequest(IIncommingMessage& message) {
  Tessel::MasterServer::RoomAccessRequestPacket request;
  try {
    message.Deserialize(request);
  } catch (const std::exception&) {
    return message.Respond("Invalid room access request", ResponseStatus::Invalid);
  }
  // Recorded before the grant is decided, so refused requests are in the list as well.
  roomAccessRequests_.push_back(request.RoomId);
  if (!roomAccessReply_.Granted) return message.Respond(roomAccessReply_.RefusalText, ResponseStatus::Failed);
  message.Respond(roomAccessReply_.Access, ResponseStatus::Success);
}

}  // namespace support
