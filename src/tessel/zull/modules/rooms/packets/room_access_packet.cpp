#include "tessel/zull/modules/rooms/packets/room_access_packet.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void RoomAccessPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Token);
  writer.Write(RoomIp);
  writer.Write(RoomPort);
  writer.Write(RoomId);
  writer.Write(SceneID);
  writer.Write(TickRate);
  writer.Write(DejitterBufferDelay);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

void RoomAccessPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Token = reader.ReadString();
  RoomIp = reader.ReadString();
  RoomPort = reader.ReadInt32();
  RoomId = reader.ReadInt32();
  SceneID = reader.ReadInt32();
  TickRate = reader.ReadInt32();
  DejitterBufferDelay = reader.ReadInt32();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

std::string RoomAccessPacket::ToString() const {
  return "[RoomAccessPacket| PublicAddress: " + RoomIp + ":" + std::to_string(RoomPort) +
         ", RoomId: " + std::to_string(RoomId) + ", Token: " + Token +
         ", Properties: " + SerializationExtensions::ToReadableString(Properties ? &*Properties : nullptr) +
         "]";
}

}  // namespace Tessel::MasterServer
