/*
 * Carries a map sector's coordinates and then its collectables over a binary stream, leaving the
 * list itself to the RecordFields helpers.
 */
#include "game/network/game_server/collectable_list_packet.h"

#include "tessel/utils/record_fields.h"

namespace Vellgard {

namespace Fields = Tessel::Utils::RecordFields;

void CollectableListPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Sector_X);
  writer.Write(Sector_Y);
  // Before :: the lookup ignores functions, so Fields means the namespace alias.
  Fields::WriteList(writer, Items);
}

void CollectableListPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Sector_X = reader.ReadInt32();
  Sector_Y = reader.ReadInt32();
  Fields::ReadList(reader, Items);
}

}  // namespace Vellgard
