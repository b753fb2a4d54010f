/*
 * Writes and reads the request as room id, password and properties, in that order. The dictionary
 * is optional, so SerializationExtensions handles it in both directions instead of a plain Write.
 */
#include "tessel/zull/modules/rooms/packets/room_access_request_packet.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void RoomAccessRequestPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(RoomId);
  writer.Write(Password);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

void RoomAccessRequestPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  RoomId = reader.ReadInt32();
  Password = reader.ReadString();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

}  // namespace Tessel::MasterServer
