/*
 * Writes and reads a player's two strings, admin flag and peer id in one fixed order. Token and
 * SecretKey have the same type, so swapping them on one side would go unnoticed.
 */
#include "game/network/game_server/expected_player_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void ExpectedPlayerPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Token);
  writer.Write(SecretKey);
  writer.Write(IsAdmin);
  writer.Write(PeerID);
}

void ExpectedPlayerPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Token = reader.ReadString();
  SecretKey = reader.ReadString();
  IsAdmin = reader.ReadBoolean();
  PeerID = reader.ReadInt32();
}

}  // namespace Vellgard
