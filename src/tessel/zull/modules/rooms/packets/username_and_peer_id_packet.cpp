/*
 * Gives a user name and peer id a bracketed text form, such as [Username: Ann, Peer ID: 7].
 */
#include "tessel/zull/modules/rooms/packets/username_and_peer_id_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

std::string UsernameAndPeerIdPacket::ToString() const {
  return "[Username: " + Username + ", Peer ID: " + std::to_string(PeerId) + "]";
}

}  // namespace Tessel::MasterServer
