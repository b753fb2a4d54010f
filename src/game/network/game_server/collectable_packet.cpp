#include "game/network/game_server/collectable_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void CollectablePacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(X);
  writer.Write(Y);
  writer.Write(Value);
}

void CollectablePacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  X = reader.ReadSingle();
  Y = reader.ReadSingle();
  Value = reader.ReadInt32();
}

}  // namespace Vellgard
