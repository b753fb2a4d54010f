/*
 * Writes and reads a rating's stars and feedback text in one fixed order without field tags, so
 * both methods must change together.
 */
#include "game/client/rate_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void RatePacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Stars);
  writer.Write(Feedback);
}

void RatePacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Stars = reader.ReadInt32();
  Feedback = reader.ReadString();
}

}  // namespace Vellgard
