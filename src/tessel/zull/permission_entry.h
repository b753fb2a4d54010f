#pragma once

#include <cstdint>
#include <string>

namespace Tessel::MasterServer {

// A key that grants a permission level on a server.
struct PermissionEntry {
  std::string Key;
  int32_t PermissionLevel = 0;
};

}  // namespace Tessel::MasterServer
