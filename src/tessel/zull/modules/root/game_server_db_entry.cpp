/*
 * Converts a game server's login record to and from its binary form, value by value in one fixed
 * order.
 */
#include "tessel/zull/modules/root/game_server_db_entry.h"

#include "tessel/utils/record_fields.h"

namespace Tessel::MasterServer {

void GameServerDbEntry::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  Utils::RecordFields::WriteId(writer, _id);
  writer.Write(SceneID);
  writer.Write(Username);
  writer.Write(Password);
  writer.Write(MaxPlayers);
}

// Must mirror ToBinaryWriter: reading Password before Username would exchange the two without an
// error.
void GameServerDbEntry::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  _id = Utils::RecordFields::ReadId(reader);
  SceneID = reader.ReadInt32();
  Username = reader.ReadString();
  Password = reader.ReadString();
  MaxPlayers = reader.ReadInt32();
}

}  // namespace Tessel::MasterServer
