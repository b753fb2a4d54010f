#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

namespace {

std::string TypeName(GameInfoType type) {
  switch (type) {
    case GameInfoType::Unknown:
      return "Unknown";
    case GameInfoType::Room:
      return "Room";
    case GameInfoType::Lobby:
      return "Lobby";
  }
  return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

void GameInfoPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Address);
  writer.Write(Id);
  writer.Write(static_cast<int32_t>(Type));
  writer.Write(Name);
  writer.Write(IsPasswordProtected);
  writer.Write(MaxPlayers);
  writer.Write(OnlinePlayers);
  SerializationExtensions::WriteDictionary(writer, Properties);
}

void GameInfoPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Address = reader.ReadString();
  Id = reader.ReadInt32();
  Type = static_cast<GameInfoType>(reader.ReadInt32());
  Name = reader.ReadString();
  IsPasswordProtected = reader.ReadBoolean();
  MaxPlayers = reader.ReadInt32();
  OnlinePlayers = reader.ReadInt32();
  Properties = SerializationExtensions::ReadDictionary(reader);
}

std::string GameInfoPacket::ToString() const {
  return "[GameInfo: id: " + std::to_string(Id) + ", address: " + Address +
         ", players: " + std::to_string(OnlinePlayers) + "/" + std::to_string(MaxPlayers) +
         ", type: " + TypeName(Type) + "]";
}

}  // namespace Tessel::MasterServer
