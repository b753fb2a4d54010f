#pragma once

#include "replication/global_listener.h"

namespace Vellgard {

// Starts a game server; its behaviour runs only on the game servers.
class GameServerStarter final : public replication::GlobalListener {};

}  // namespace Vellgard
