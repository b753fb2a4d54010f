#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "tessel/zull/permission_entry.h"

namespace Tessel::MasterServer {

// Settings of a server component; the servers that drive it run elsewhere.
class ServerBehaviour : public engine::Behaviour {
 public:
  bool LookForModules = true;
  bool LookInChildrenOnly = true;
  std::vector<PermissionEntry> Permissions;
};

}  // namespace Tessel::MasterServer
