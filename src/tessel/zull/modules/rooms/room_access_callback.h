#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tessel/zull/modules/rooms/packets/room_access_packet.h"

namespace Tessel::MasterServer {

// (access, none) on success, (null, text) on failure.
using RoomAccessCallback = std::function<void(const std::shared_ptr<RoomAccessPacket>& access,
                                              const std::optional<std::string>& error)>;
// Every access a rooms client receives.
using RoomAccessReceivedHandler = std::function<void(const std::shared_ptr<RoomAccessPacket>& access)>;

}  // namespace Tessel::MasterServer
