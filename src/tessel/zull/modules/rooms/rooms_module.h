#pragma once

#include <cstdint>

#include "tessel/zull/server_module_behaviour.h"

namespace Tessel::MasterServer {

// Settings of the master's rooms module, which runs on the master.
class RoomsModule : public ServerModuleBehaviour {
 public:
  int32_t RegisterRoomPermissionLevel = 0;
};

}  // namespace Tessel::MasterServer
