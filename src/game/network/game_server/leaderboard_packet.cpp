/*
 * Carries five names, a player count and five kill totals over a binary stream. All five slots are
 * written whatever PlayerCount says, so the reader needs no loop or length check.
 */
#include "game/network/game_server/leaderboard_packet.h"

#include "tessel/networking/utils/io/endian_binary_reader.h"
#include "tessel/networking/utils/io/endian_binary_writer.h"

namespace Vellgard {

void LeaderboardPacket::ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const {
  writer.Write(Player1Name);
  writer.Write(Player2Name);
  writer.Write(Player3Name);
  writer.Write(Player4Name);
  writer.Write(Player5Name);
  writer.Write(PlayerCount);
  writer.Write(Player1Kills);
  writer.Write(Player2Kills);
  writer.Write(Player3Kills);
  writer.Write(Player4Kills);
  writer.Write(Player5Kills);
}

void LeaderboardPacket::FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) {
  Player1Name = reader.ReadString();
  Player2Name = reader.ReadString();
  Player3Name = reader.ReadString();
  Player4Name = reader.ReadString();
  Player5Name = reader.ReadString();
  // The count sits between the names and the kills. From here on the layout is fixed: 1 byte plus
  // 5 times 2 bytes, 11 in all.
  PlayerCount = reader.ReadByte();
  Player1Kills = reader.ReadInt16();
  Player2Kills = reader.ReadInt16();
  Player3Kills = reader.ReadInt16();
  Player4Kills = reader.ReadInt16();
  Player5Kills = reader.ReadInt16();
}

}  // namespace Vellgard
