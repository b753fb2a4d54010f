/*
 * Puts the player's own place first as an int32 and the nested list of top players after it;
 * reading replaces both fields with what the reply holds.
 */
#include "game/network/root_master_server/ranking_packet.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

void RankingPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(CurrentPlayerOrder);
  Fields::WriteNested(writer, TopPlayers, "TopPlayers");
}

void RankingPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  CurrentPlayerOrder = reader.ReadInt32();
  TopPlayers = Fields::ReadNested<Tessel::Networking::ListPacket<PlayerDbSimplified>>(reader);
}

}  // namespace Vellgard
