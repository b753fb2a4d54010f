#pragma once

#include <cstdint>

#include "game/system/singleton.h"

namespace Vellgard {

// Drops idle players on the game server.
class DisconnectManager final : public Singleton<DisconnectManager> {
 public:
  std::int32_t DISCONNECT_IN_SECONDS = 60;
};

}  // namespace Vellgard
