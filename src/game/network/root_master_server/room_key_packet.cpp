/*
 * Serializes the room key in wire order, which is not the order the members are declared in: Token
 * stands between the two integers, so grouping SceneID with RoomID would misread the packet.
 */
#include "game/network/root_master_server/room_key_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void RoomKeyPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(SceneID);
  writer.Write(Token);
  writer.Write(RoomID);
  writer.Write(SecretKey);
}

void RoomKeyPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  SceneID = reader.ReadInt32();
  Token = reader.ReadString();
  RoomID = reader.ReadInt32();
  SecretKey = reader.ReadString();
}

}  // namespace Vellgard
