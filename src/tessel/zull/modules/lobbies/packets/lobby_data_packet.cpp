#include "tessel/zull/modules/lobbies/packets/lobby_data_packet.h"

#include "engine/exception.h"

namespace Tessel::MasterServer {

using Networking::SerializationExtensions;

void LobbyDataPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  if (!Controls) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'Controls')");
  writer.Write(static_cast<int32_t>(LobbyState));
  writer.Write(LobbyType);
  writer.Write(StatusText);
  writer.Write(GameMaster);
  writer.Write(CurrentUserUsername);
  writer.Write(LobbyId);
  writer.Write(LobbyName);
  SerializationExtensions::WriteDictionary(writer, LobbyProperties);
  writer.Write(MaxPlayers);
  writer.Write(static_cast<int32_t>(AdditionalData ? AdditionalData->size() : 0));
  if (AdditionalData) writer.Write(*AdditionalData);
  writer.Write(static_cast<int32_t>(Players.size()));
  for (const auto& [name, member] : Players) {
    writer.Write(name);
    SerializationExtensions::Write(writer, member.get());
  }
  writer.Write(static_cast<int32_t>(Teams.size()));
  for (const auto& [name, team] : Teams) {
    writer.Write(name);
    SerializationExtensions::Write(writer, team.get());
  }
  writer.Write(static_cast<int32_t>(Controls->size()));
  for (const auto& control : *Controls) control.ToBinaryWriter(writer);
  writer.Write(EnableManualStart);
  writer.Write(EnableReadySystem);
  writer.Write(EnableTeamSwitching);
}

void LobbyDataPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  LobbyState = static_cast<MasterServer::LobbyState>(reader.ReadInt32());
  LobbyType = reader.ReadString();
  StatusText = reader.ReadString();
  GameMaster = reader.ReadString();
  CurrentUserUsername = reader.ReadString();
  LobbyId = reader.ReadInt32();
  LobbyName = reader.ReadString();
  LobbyProperties = SerializationExtensions::ReadDictionary(reader);
  MaxPlayers = reader.ReadInt32();
  int32_t additional = reader.ReadInt32();
  if (additional > 0) AdditionalData = reader.ReadBytes(additional);  // as many as are there
  Players.Clear();
  Teams.Clear();
  int32_t players = reader.ReadInt32();
  for (int32_t i = 0; i < players; ++i) {
    std::string key = reader.ReadString();
    auto member = CreateLobbyMemberData();
    member->FromBinaryReader(reader);
    Players.Set(std::move(key), std::move(member));
  }
  int32_t teams = reader.ReadInt32();
  for (int32_t i = 0; i < teams; ++i) {
    std::string key = reader.ReadString();
    auto team = CreateTeamData();
    team->FromBinaryReader(reader);
    Teams.Set(std::move(key), std::move(team));
  }
  int32_t controls = reader.ReadInt32();
  Controls.emplace();
  for (int32_t i = 0; i < controls; ++i) {
    LobbyPropertyData control;
    control.FromBinaryReader(reader);
    Controls->push_back(std::move(control));
  }
  EnableManualStart = reader.ReadBoolean();
  EnableReadySystem = reader.ReadBoolean();
  EnableTeamSwitching = reader.ReadBoolean();
}

std::shared_ptr<LobbyMemberData> LobbyDataPacket::CreateLobbyMemberData() {
  return std::make_shared<LobbyMemberData>();
}

std::shared_ptr<LobbyTeamData> LobbyDataPacket::CreateTeamData() { return std::make_shared<LobbyTeamData>(); }

}  // namespace Tessel::MasterServer
