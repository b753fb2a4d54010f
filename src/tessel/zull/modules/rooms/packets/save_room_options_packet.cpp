/*
 * Sends the room id followed by the options, whose own methods write and read their part.
 */
#include "tessel/zull/modules/rooms/packets/save_room_options_packet.h"

namespace Tessel::MasterServer {

void SaveRoomOptionsPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(RoomId);
  Options.ToBinaryWriter(writer);
}

void SaveRoomOptionsPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  RoomId = reader.ReadInt32();
  // Back to defaults first, so a reused packet does not start from the options it held before.
  Options = RoomOptions();
  Options.FromBinaryReader(reader);
}

}  // namespace Tessel::MasterServer
