/*
 * Writes and reads one chat line as two strings and a flag. The reader takes the values in the
 * writer's order, since nothing in the data names them.
 */
#include "tessel/zull/modules/lobbies/packets/lobby_chat_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void LobbyChatPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(Sender);
  writer.Write(Message);
  writer.Write(IsError);
}

void LobbyChatPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  Sender = reader.ReadString();
  Message = reader.ReadString();
  IsError = reader.ReadBoolean();
}

}  // namespace Tessel::MasterServer
