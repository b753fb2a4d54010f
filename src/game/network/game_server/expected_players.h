#pragma once

#include "game/system/singleton.h"

namespace Vellgard {

// The players a game server is told to accept.
class ExpectedPlayers final : public Singleton<ExpectedPlayers> {};

}  // namespace Vellgard
