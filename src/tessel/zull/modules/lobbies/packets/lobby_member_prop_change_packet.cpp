/*
 * Writes and reads a property change as an integer and three strings. The strings look alike on
 * the wire, so reordering them in just one method would mix up their values without a read error.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_member_prop_change_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void LobbyMemberPropChangePacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(LobbyId);
  writer.Write(Username);
  writer.Write(Property);
  writer.Write(Value);
}

void LobbyMemberPropChangePacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  LobbyId = reader.ReadInt32();
  Username = reader.ReadString();
  Property = reader.ReadString();
  Value = reader.ReadString();
}

}  // namespace Tessel::MasterServer
