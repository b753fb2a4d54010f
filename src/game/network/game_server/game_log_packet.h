#pragma once

#include <string>

#include "game/network/game_server/game_log_type.h"
#include "tessel/networking/packet.h"

namespace Vellgard {

// One kill-log line from the game server.
class GameLogPacket final : public Tessel::Networking::Packet<GameLogPacket> {
 public:
  // The killer of a death line, the arriving player of an arrival line.
  std::string PlayerName;
  // The victim of a death line.
  std::string Player2Name;
  GameLogType LogType = GameLogType::Arrival;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(PlayerName, Player2Name, LogType);
  }
};

}  // namespace Vellgard
