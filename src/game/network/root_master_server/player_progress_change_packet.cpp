/*
 * Writes and reads the progress fields in one fixed order: user id, kills, funds, then rewards.
 * Funds and Rewards are nested packets, and a change to the order on one side must be made on the
 * other.
 */
#include "game/network/root_master_server/player_progress_change_packet.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

void PlayerProgressChangePacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(UserID);
  writer.Write(Kills);
  Fields::WriteNested(writer, Funds, "Funds");
  Fields::WriteNested(writer, Rewards, "Rewards");
}

void PlayerProgressChangePacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  UserID = reader.ReadString();
  Kills = reader.ReadInt32();
  Funds = Fields::ReadNested<FundsDbEntry>(reader);
  Rewards = Fields::ReadNested<IDListPacket>(reader);
}

}  // namespace Vellgard
