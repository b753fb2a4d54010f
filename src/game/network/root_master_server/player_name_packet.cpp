/*
 * Carries a player name as one string; the optional goes to the writer as it is, so telling an
 * absent name apart is left to the writer.
 */
#include "game/network/root_master_server/player_name_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void PlayerNamePacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(PlayerName);
}

void PlayerNamePacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  PlayerName = reader.ReadString();
}

}  // namespace Vellgard
