/*
 * Moves a click to and from the wire as two 32-bit floats and then a flag; both methods must keep
 * the same order, since nothing marks which float is X.
 */
#include "game/network/root_master_server/click_log.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void ClickLog::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(X);
  writer.Write(Y);
  writer.Write(IsMouseUp);
}

void ClickLog::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  X = reader.ReadSingle();
  Y = reader.ReadSingle();
  IsMouseUp = reader.ReadBoolean();
}

}  // namespace Vellgard
