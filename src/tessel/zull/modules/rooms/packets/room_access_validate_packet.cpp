/*
 * Writes and reads the token first and the room id second. The string has to be read before the
 * integer, because where the integer starts depends on the token's length.
 */
#include "tessel/zull/modules/rooms/packets/room_access_validate_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void RoomAccessValidatePacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Token);
  writer.Write(RoomId);
}

void RoomAccessValidatePacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Token = reader.ReadString();
  RoomId = reader.ReadInt32();
}

}  // namespace Tessel::MasterServer
