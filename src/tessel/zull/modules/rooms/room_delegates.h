#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/zull/modules/rooms/packets/room_access_packet.h"
#include "tessel/zull/modules/rooms/packets/username_and_peer_id_packet.h"

namespace Tessel::MasterServer {

class RoomController;

using RoomCreationCallback = std::function<void(const std::shared_ptr<RoomController>& controller,
                                                const std::optional<std::string>& error)>;
using RoomAccessValidateCallback =
    std::function<void(const std::shared_ptr<UsernameAndPeerIdPacket>& usernameAndPeerId,
                       const std::optional<std::string>& error)>;
// Gives a grant (access, none) or refuses (null, text).
using RoomAccessProviderCallback = std::function<void(const std::shared_ptr<RoomAccessPacket>& access,
                                                      const std::optional<std::string>& error)>;
// Decides whether the requester may enter and answers through giveAccess.
using RoomAccessProvider =
    std::function<void(const UsernameAndPeerIdPacket& requester, RoomAccessProviderCallback giveAccess)>;

}  // namespace Tessel::MasterServer
