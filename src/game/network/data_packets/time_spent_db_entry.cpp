/*
 * Carries five time counters over a binary stream as plain 32-bit integers. The reader knows a
 * counter only by its position, so swapping two lines in one method would exchange their values
 * silently.
 */
#include "game/network/data_packets/time_spent_db_entry.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void TimeSpentDbEntry::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Total);
  writer.Write(Shop);
  writer.Write(MapValhalla);
  writer.Write(Equipment);
  writer.Write(Quests);
}

void TimeSpentDbEntry::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Total = reader.ReadInt32();
  Shop = reader.ReadInt32();
  MapValhalla = reader.ReadInt32();
  Equipment = reader.ReadInt32();
  Quests = reader.ReadInt32();
}

}  // namespace Vellgard
