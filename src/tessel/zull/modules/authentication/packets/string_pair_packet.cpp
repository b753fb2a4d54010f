/*
 * Writes and reads two strings in a fixed order, with nothing to say which is which.
 */
#include "tessel/zull/modules/authentication/packets/string_pair_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void StringPairPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(A);
  writer.Write(B);
}

void StringPairPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  // Same order as the writer; both are strings, so a swap on one side would go unnoticed.
  A = reader.ReadString();
  B = reader.ReadString();
}

}  // namespace Tessel::MasterServer
