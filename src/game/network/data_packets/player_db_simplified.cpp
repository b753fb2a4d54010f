/*
 * Carries one ranking line over a binary stream as its name followed by four integers. The reader
 * takes values by position, so both methods must change together.
 */
#include "game/network/data_packets/player_db_simplified.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void PlayerDbSimplified::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Name);
  writer.Write(Kills);
  writer.Write(Hair);
  writer.Write(Beard);
  writer.Write(Helmet);
}

// Fields are filled one by one; after a throwing read the earlier ones keep their new values.
void PlayerDbSimplified::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Name = reader.ReadString();
  Kills = reader.ReadInt32();
  Hair = reader.ReadInt32();
  Beard = reader.ReadInt32();
  Helmet = reader.ReadInt32();
}

}  // namespace Vellgard
