/*
 * Builds a one-line text form of the access for people to read, passing a null pointer for absent
 * properties. SceneID, TickRate and DejitterBufferDelay are left out.
 */
#include "tessel/zull/modules/rooms/packets/room_access_packet.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

std::string RoomAccessPacket::ToString() const {
  return "[RoomAccessPacket| PublicAddress: " + RoomIp + ":" + std::to_string(RoomPort) +
         ", RoomId: " + std::to_string(RoomId) + ", Token: " + Token +
         ", Properties: " + SerializationExtensions::ToReadableString(Properties ? &*Properties : nullptr) +
         "]";
}

}  // namespace Tessel::MasterServer
