/*
 * Carries the death report over a binary stream, mixing plain values with two nested packets. The
 * nested packets write themselves into the same stream, so a change to their layout also shifts
 * what follows them here.
 */
#include "game/network/game_server/death_summary_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void DeathSummaryPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(DeathTime);
  writer.Write(ChallengeProgress);
  writer.Write(ChallengeFulfilled);
  writer.Write(KillingBlueprint);
  writer.Write(AttackerName);
  AttackerInventory.ToBinaryWriter(writer);
  writer.Write(AttackerTotalKills);
  TreasureRewards.ToBinaryWriter(writer);
  writer.Write(Advice);
}

void DeathSummaryPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  DeathTime = reader.ReadInt32();
  ChallengeProgress = reader.ReadInt32();
  ChallengeFulfilled = reader.ReadBoolean();
  KillingBlueprint = reader.ReadInt32();
  AttackerName = reader.ReadString();
  // Must consume exactly what the inventory wrote, or AttackerTotalKills and the fields after it
  // are read from the wrong place.
  AttackerInventory.FromBinaryReader(reader);
  AttackerTotalKills = reader.ReadInt32();
  TreasureRewards.FromBinaryReader(reader);
  Advice = reader.ReadString();
}

}  // namespace Vellgard
