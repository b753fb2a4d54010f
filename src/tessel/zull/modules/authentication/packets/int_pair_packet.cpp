/*
 * Writes and reads two int32 values, with nothing between them to tell them apart.
 */
#include "tessel/zull/modules/authentication/packets/int_pair_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Tessel::MasterServer {

void IntPairPacket::ToBinaryWriter(Networking::EndianBinaryWriter& writer) const {
  writer.Write(A);
  writer.Write(B);
}

void IntPairPacket::FromBinaryReader(Networking::EndianBinaryReader& reader) {
  // Same order as the writer; swapping one side alone would exchange the values without an error.
  A = reader.ReadInt32();
  B = reader.ReadInt32();
}

}  // namespace Tessel::MasterServer
