#pragma once

#include <cstdint>

namespace Tessel::Logging {

// Higher is more severe. Global (as a logger's level) defers to the manager's global level.
enum class LogLevel : uint8_t {
  All = 0,
  Trace = 1,
  Debug = 2,
  Info = 3,
  Warn = 4,
  Error = 5,
  Fatal = 6,
  Global = 7,
  Off = 8,
};

}  // namespace Tessel::Logging
