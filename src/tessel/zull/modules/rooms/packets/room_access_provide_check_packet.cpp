/*
 * Writes and reads the access check as peer id, room id and user name. No field names are stored,
 * so the two methods must change together and keep the same order.
 */
#include "tessel/zull/modules/rooms/packets/room_access_provide_check_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void RoomAccessProvideCheckPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(PeerId);
  writer.Write(RoomId);
  writer.Write(Username);
}

void RoomAccessProvideCheckPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  PeerId = reader.ReadInt32();
  RoomId = reader.ReadInt32();
  Username = reader.ReadString();
}

}  // namespace Tessel::MasterServer
