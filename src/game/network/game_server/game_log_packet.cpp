/*
 * Carries one log line over a binary stream as two names and a one-byte type.
 */
#include "game/network/game_server/game_log_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void GameLogPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(PlayerName);
  writer.Write(Player2Name);
  // A scoped enum does not convert to an integer implicitly; the byte matches ReadByte below.
  writer.Write(static_cast<std::uint8_t>(LogType));
}

void GameLogPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  PlayerName = reader.ReadString();
  Player2Name = reader.ReadString();
  LogType = static_cast<GameLogType>(reader.ReadByte());
}

}  // namespace Vellgard
