#pragma once

#include "tessel/zull/server_module_behaviour.h"

namespace Tessel::MasterServer {

// The master's matchmaking module; it runs on the master, which is not part of this program.
class MatchmakerModule : public ServerModuleBehaviour {};

}  // namespace Tessel::MasterServer
