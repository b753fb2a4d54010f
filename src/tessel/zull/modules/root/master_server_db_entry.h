#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tessel::MasterServer {

// One master server of the tier list (not a packet).
struct MasterServerDbEntry {
  std::int32_t ServerID = 0;
  std::optional<std::string> ServerName;
  std::int32_t ServerType = 0;  // a MasterServerType value
  std::optional<std::string> ServerHostname;
  std::int32_t ServerPort = 0;
  std::int32_t ServerZone = 0;
};

}  // namespace Tessel::MasterServer
