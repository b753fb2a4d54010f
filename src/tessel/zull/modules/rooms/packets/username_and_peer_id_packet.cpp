#include "tessel/zull/modules/rooms/packets/username_and_peer_id_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void UsernameAndPeerIdPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Username);
  writer.Write(PeerId);
}

void UsernameAndPeerIdPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Username = reader.ReadString();
  PeerId = reader.ReadInt32();
}

std::string UsernameAndPeerIdPacket::ToString() const {
  return "[Username: " + Username + ", Peer ID: " + std::to_string(PeerId) + "]";
}

}  // namespace Tessel::MasterServer
