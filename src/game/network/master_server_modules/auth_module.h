#pragma once

#include <cstdint>
#include <string>

#include "game/network/master_server_generic/master_server_type.h"
#include "tessel/zull/server_module_behaviour.h"

namespace Tessel::MasterServer {

// Settings of the master's authentication module, which runs on the master.
class AuthModule : public ServerModuleBehaviour {
 public:
  Vellgard::MasterServerType masterServerType = Vellgard::MasterServerType::Root;
  // Players may log in as guests.
  bool EnableGuestLogin = true;
  // The start of every guest name.
  std::string GuestPrefix = "Guest-";
  int32_t NextGuestId = 0;
  // The lowest permission level that may ask for a peer's account information.
  int32_t GetPeerDataPermissionsLevel = 0;
};

}  // namespace Tessel::MasterServer
