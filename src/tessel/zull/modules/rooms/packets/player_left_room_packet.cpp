/*
 * Puts the departure on the wire as the peer id followed by the room id. Both are 32-bit integers,
 * so swapping them on one side would go unnoticed.
 */
#include "tessel/zull/modules/rooms/packets/player_left_room_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void PlayerLeftRoomPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(PeerId);
  writer.Write(RoomId);
}

void PlayerLeftRoomPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  PeerId = reader.ReadInt32();
  RoomId = reader.ReadInt32();
}

}  // namespace Tessel::MasterServer
