/*
 * Follows a room's peers on the master from access request to departure. GetAccess checks the
 * room's rules and asks the game server, whose grant is kept in unconfirmedAccesses_ under its
 * token. ValidateAccess moves it on to accessesInUse_ and players_, and OnPlayerLeft takes it out
 * of both. A peer id stays in requestsInProgress_ only while a reply is awaited.
 */
#include "tessel/zull/modules/rooms/registered_room.h"

#include "engine/time.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/imessage.h"
#include "tessel/networking/imsg_dispatcher.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/boolean_text.h"
#include "tessel/zull/modules/authentication/i_user_extension.h"
#include "tessel/zull/modules/rooms/packets/room_access_provide_check_packet.h"
#include "tessel/zull/reply_text.h"
#include "tessel/zull/zull_dict_keys.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;

RegisteredRoom::RegisteredRoom(int32_t roomId, PeerPtr peer, RoomOptions options)
    : roomId_(roomId), peer_(std::move(peer)), options_(std::move(options)) {
  if (!options_.Properties) return;
  // An IsPublic entry in the properties overrides the flag in the options, and text that does not
  // parse makes the room private.
  if (const std::string* isPublic = options_.Properties->Find(std::string(ZullDictKeys::IsPublic))) {
    options_.IsPublic = ParseBooleanText(*isPublic).value_or(false);
  }
}

double RegisteredRoom::Now() { return engine::Time::timeAsDouble(); }

void RegisteredRoom::GetAccess(const PeerPtr& peer, GetAccessCallback callback) {
  GetAccess(peer, "", Networking::StringDictionary(), std::move(callback));
}

void RegisteredRoom::GetAccess(const PeerPtr& peer, const Networking::StringDictionary& properties,
                               GetAccessCallback callback) {
  GetAccess(peer, "", properties, std::move(callback));
}

void RegisteredRoom::GetAccess(const PeerPtr& peer, const std::string& password,
                               const Networking::StringDictionary&, GetAccessCallback callback) {
  if (!peer) {
    callback(nullptr, "Not connected");
    return;
  }
  if (!options_.AllowUsersRequestAccess) {
    callback(nullptr, "This room does not accept access requests");
    return;
  }
  // An empty room password means none is required, so whatever the caller sent is then ignored.
  if (!options_.Password.empty() && password != options_.Password) {
    callback(nullptr, "Invalid room password");
    return;
  }
  int32_t peerId = peer->Id();
  if (requestsInProgress_.count(peerId) != 0) {
    callback(nullptr, "You've already requested an access to this room");
    return;
  }
  if (players_.count(peerId) != 0) {
    callback(nullptr, "You are already in this room");
    return;
  }
  // Expired grants go first, so that they are neither renewed below nor counted as taken places.
  ClearTimedOutAccesses();
  if (UnconfirmedAccess* pending = FindUnconfirmedAccessOf(*peer)) {
    // A peer that asks again gets the same access with a fresh time-out, and takes no second
    // place. With a period of 10 seconds, a grant made at 100 and asked for again at 107 now lasts
    // until 117 instead of 110.
    pending->Timeout = Now() + options_.AccessTimeoutPeriod;
    callback(pending->Access, std::nullopt);
    return;
  }
  // Waiting requests and unused grants hold places too. With MaxPlayers 4, one request, one grant
  // and two players make 4, so the next peer is refused.
  auto taken = requestsInProgress_.size() + accessesInUse_.size() + unconfirmedAccesses_.size();
  if (options_.MaxPlayers != 0 && taken >= static_cast<std::size_t>(options_.MaxPlayers)) {
    callback(nullptr, "Room is already full");
    return;
  }

  RoomAccessProvideCheckPacket check;
  check.PeerId = peerId;
  check.RoomId = roomId_;
  if (auto user = peer->GetExtension<IUserExtension>(); user && !user->Username().empty())
    check.Username = user->Username();
  // Marked before sending, so a second call for this peer is turned away until the reply handler
  // clears the mark.
  requestsInProgress_.insert(peerId);
  // The handler gets only a weak reference, so a pending reply does not keep the room alive.
  std::weak_ptr<RegisteredRoom> self = weak_from_this();
  auto message = Networking::MessageHelper::Create(Networking::ZullOpCodes::ProvideRoomAccessCheck, check);
  peer_->SendMessage(
      *message,
      [self, peer, peerId, callback = std::move(callback)](
          ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
        auto room = self.lock();
        if (!room) {
          callback(nullptr, "Unknown Error");
          return;
        }
        // Cleared on failure as well as success, otherwise a refused peer would stay locked out.
        room->requestsInProgress_.erase(peerId);
        if (status != ResponseStatus::Success) {
          callback(nullptr, ReplyText(response, "Unknown Error"));
          return;
        }
        auto access = std::make_shared<RoomAccessPacket>();
        response->Deserialize(*access);
        // The time-out runs from the arrival of the reply, not from the sending of the request.
        room->unconfirmedAccesses_.Set(
            access->Token, UnconfirmedAccess{access, peer, Now() + room->options_.AccessTimeoutPeriod});
        callback(access, std::nullopt);
      },
      Networking::IMsgDispatcher::DefaultTimeoutSecs, Networking::DeliveryMethod::Reliable);
}

RegisteredRoom::UnconfirmedAccess* RegisteredRoom::FindUnconfirmedAccessOf(const Networking::IPeer& peer) {
  for (auto& [token, access] : unconfirmedAccesses_) {
    // Matches the peer object itself rather than its id, and returns a pointer into the map so
    // that the caller can change the time-out in place.
    if (access.Peer.get() == &peer) return unconfirmedAccesses_.Find(token);
  }
  return nullptr;
}

bool RegisteredRoom::ValidateAccess(const std::string& token, PeerPtr& peer) {
  const UnconfirmedAccess* found = unconfirmedAccesses_.Find(token);
  if (found == nullptr) return false;
  // Copied because the entry is removed next. Removal comes before the checks, so a token is used
  // up even when it has expired or its peer has gone.
  UnconfirmedAccess access = *found;
  unconfirmedAccesses_.Remove(token);
  // A grant is still good at the exact moment of its time-out.
  if (access.Timeout < Now()) return false;
  if (!access.Peer || !access.Peer->IsConnected()) return false;
  accessesInUse_[access.Peer->Id()] = access.Access;
  players_[access.Peer->Id()] = access.Peer;
  peer = access.Peer;
  playerJoined_.Invoke(peer);
  return true;
}

void RegisteredRoom::ClearTimedOutAccesses() {
  double now = Now();
  // Tokens are gathered first, so the map is not changed while it is being walked.
  std::vector<std::string> expired;
  for (const auto& [token, access] : unconfirmedAccesses_) {
    if (access.Timeout < now) expired.push_back(token);
  }
  for (const auto& token : expired) unconfirmedAccesses_.Remove(token);
}

void RegisteredRoom::OnPlayerLeft(int32_t peerId) {
  accessesInUse_.erase(peerId);
  auto it = players_.find(peerId);
  // An id that is not in the room ends here, so a repeated call raises no second event.
  if (it == players_.end()) return;
  // Holds on to the peer, since erasing the entry may drop the last reference before the listeners
  // run.
  PeerPtr peer = it->second;
  players_.erase(it);
  playerLeft_.Invoke(peer);
}

void RegisteredRoom::Destroy() {
  // Listeners are told first, while the pending grants can still be looked up, and are dropped
  // only afterwards.
  destroyed_.Invoke(*this);
  unconfirmedAccesses_.Clear();
  playerJoined_.Clear();
  playerLeft_.Clear();
  destroyed_.Clear();
}

}  // namespace Tessel::MasterServer
