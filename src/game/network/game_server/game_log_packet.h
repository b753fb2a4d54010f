#pragma once

#include <string>

#include "game/network/game_server/game_log_type.h"
#include "tessel/networking/serializable_packet.h"

namespace Vellgard {

// One kill-log line from the game server.
class GameLogPacket final : public Tessel::Networking::SerializablePacket {
 public:
  // The killer of a death line, the arriving player of an arrival line.
  std::string PlayerName;
  // The victim of a death line.
  std::string Player2Name;
  GameLogType LogType = GameLogType::Arrival;

  void ToBinaryWriter(Tessel::Networking::EndianBinaryWriter& writer) const override;
  void FromBinaryReader(Tessel::Networking::EndianBinaryReader& reader) override;
};

}  // namespace Vellgard
