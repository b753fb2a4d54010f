/*
 * Formats a peer's account as one line of text, starting for peer 7 with "[Peer account info: Peer
 * ID: 7".
 */
#include "tessel/zull/modules/authentication/packets/peer_account_info_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

std::string PeerAccountInfoPacket::ToString() const {
  // Missing Properties are passed as a null pointer, because an empty optional must not be
  // dereferenced.
  return "[Peer account info: Peer ID: " + std::to_string(PeerId) + ", Username: " + Username +
         ", Properties: " + SerializationExtensions::ToReadableString(Properties ? &*Properties : nullptr) +
         "]";
}

}  // namespace Tessel::MasterServer
