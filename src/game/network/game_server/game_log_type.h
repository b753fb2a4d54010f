#pragma once

#include <cstdint>

namespace Vellgard {

// Kind of a kill-log line from the game server.
enum class GameLogType : std::uint8_t {
  Arrival = 0,
  Death = 1,
};

}  // namespace Vellgard
