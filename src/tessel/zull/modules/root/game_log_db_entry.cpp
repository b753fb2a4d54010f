/*
 * Writes and reads the match record as a plain sequence of values. No field names are written
 * here, so both methods must keep the same order.
 */
#include "tessel/zull/modules/root/game_log_db_entry.h"

#include "tessel/utils/record_fields.h"

namespace Tessel::MasterServer {

void GameLogDbEntry::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  Utils::RecordFields::WriteId(writer, _id);
  writer.Write(Map);
  writer.Write(SurviveTime);
  writer.Write(Kills);
  writer.Write(Runes);
  writer.Write(Coins);
  Utils::RecordFields::WriteId(writer, PlayerID);
  Utils::RecordFields::WriteDate(writer, When);
}

// A swapped pair among the five integers would go unnoticed: Kills 12 and Runes 3 would come back
// as 3 and 12.
void GameLogDbEntry::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  _id = Utils::RecordFields::ReadId(reader);
  Map = reader.ReadInt32();
  SurviveTime = reader.ReadInt32();
  Kills = reader.ReadInt32();
  Runes = reader.ReadInt32();
  Coins = reader.ReadInt32();
  PlayerID = Utils::RecordFields::ReadId(reader);
  When = Utils::RecordFields::ReadDate(reader);
}

}  // namespace Tessel::MasterServer
