/*
 * Carries one id as a single int32; the bytes do not say what kind of id it is, so the receiver
 * must know that already.
 */
#include "game/network/root_master_server/id_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void IDPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const { writer.Write(ID); }

void IDPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) { ID = reader.ReadInt32(); }

}  // namespace Vellgard
