/*
 * Writes and reads six currency totals as consecutive 32-bit integers. Nothing in the data names a
 * field, so swapping two lines in one method alone would silently exchange their totals.
 */
#include "game/network/data_packets/fund_stats_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void FundStatsDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(GemsBought);
  writer.Write(CoinsBought);
  writer.Write(GemsSpent);
  writer.Write(CoinsSpent);
  writer.Write(CoinsCollected);
  writer.Write(CoinsQuestCollected);
}

// Must follow the order of ToBinaryWriter, with the bought totals first and the collected ones
// last.
void FundStatsDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  GemsBought = reader.ReadInt32();
  CoinsBought = reader.ReadInt32();
  GemsSpent = reader.ReadInt32();
  CoinsSpent = reader.ReadInt32();
  CoinsCollected = reader.ReadInt32();
  CoinsQuestCollected = reader.ReadInt32();
}

}  // namespace Vellgard
