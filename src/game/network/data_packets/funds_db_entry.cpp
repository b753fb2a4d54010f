/*
 * Writes and reads the player's funds as two 32-bit integers, coins before gems; reversing them on
 * one side would swap the balances.
 */
#include "game/network/data_packets/funds_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void FundsDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Coins);
  writer.Write(Gems);
}

void FundsDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Coins = reader.ReadInt32();
  Gems = reader.ReadInt32();
}

}  // namespace Vellgard
