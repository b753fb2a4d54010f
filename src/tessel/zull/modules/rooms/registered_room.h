#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/event.h"
#include "tessel/networking/ipeer.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"
#include "tessel/zull/modules/rooms/packets/room_options.h"

namespace Tessel::MasterServer {

// The master's record of one room: hands out access grants, which stay unconfirmed until
// the game server validates their token or they expire (game time), and follows who is in.
// Made with std::make_shared: answers from the game server find it weakly.
class RegisteredRoom : public std::enable_shared_from_this<RegisteredRoom> {
 public:
  using GetAccessCallback = std::function<void(const std::shared_ptr<RoomAccessPacket>& access,
                                               const std::optional<std::string>& error)>;
  using PeerPtr = std::shared_ptr<Networking::IPeer>;

  struct UnconfirmedAccess {
    std::shared_ptr<RoomAccessPacket> Access;
    PeerPtr Peer;
    // Game time, in seconds, after which the grant is void.
    double Timeout = 0;
  };

  RegisteredRoom(int32_t roomId, PeerPtr peer, RoomOptions options);

  int32_t RoomId() const { return roomId_; }
  const PeerPtr& Peer() const { return peer_; }
  const RoomOptions& Options() const { return options_; }
  void ChangeOptions(RoomOptions options) { options_ = std::move(options); }
  int32_t OnlineCount() const { return static_cast<int32_t>(accessesInUse_.size()); }

  engine::Event<const PeerPtr&>& PlayerJoined() { return playerJoined_; }
  engine::Event<const PeerPtr&>& PlayerLeft() { return playerLeft_; }
  engine::Event<RegisteredRoom&>& Destroyed() { return destroyed_; }

  // Asks the game server for a grant when the room's rules let the peer in. A room with
  // a password wants it, and one that does not allow requests refuses them all.
  void GetAccess(const PeerPtr& peer, GetAccessCallback callback);
  void GetAccess(const PeerPtr& peer, const Networking::StringDictionary& properties,
                 GetAccessCallback callback);
  void GetAccess(const PeerPtr& peer, const std::string& password,
                 const Networking::StringDictionary& properties, GetAccessCallback callback);

  // Uses up the token; true, with its peer, when it was granted, has not expired and its
  // peer is still connected. The peer then counts as in the room until OnPlayerLeft.
  bool ValidateAccess(const std::string& token, PeerPtr& peer);
  void ClearTimedOutAccesses();
  void OnPlayerLeft(int32_t peerId);
  void Destroy();

  const Utils::OrderedMap<std::string, UnconfirmedAccess>& UnconfirmedAccesses() const {
    return unconfirmedAccesses_;
  }

 private:
  static double Now();
  UnconfirmedAccess* FindUnconfirmedAccessOf(const Networking::IPeer& peer);

  int32_t roomId_;
  PeerPtr peer_;
  RoomOptions options_;
  Utils::OrderedMap<std::string, UnconfirmedAccess> unconfirmedAccesses_;
  std::unordered_map<int32_t, std::shared_ptr<RoomAccessPacket>> accessesInUse_;
  std::set<int32_t> requestsInProgress_;
  std::unordered_map<int32_t, PeerPtr> players_;
  engine::Event<const PeerPtr&> playerJoined_;
  engine::Event<const PeerPtr&> playerLeft_;
  engine::Event<RegisteredRoom&> destroyed_;
};

}  // namespace Tessel::MasterServer
