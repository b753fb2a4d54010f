#pragma once

#include <chrono>

#include "tessel/logging/log_level.h"
#include "tessel/logging/log_message.h"

namespace Tessel::Logging {

class VxLogger;

// One message kept by the log manager until it is initialised.
struct PooledLog {
  std::chrono::system_clock::time_point Date;
  Logging::LogLevel LogLevel = Logging::LogLevel::All;
  Logging::VxLogger* VxLogger = nullptr;
  LogMessage Message;
};

}  // namespace Tessel::Logging
