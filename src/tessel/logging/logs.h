#pragma once

#include <exception>
#include <string>

#include "tessel/logging/log_level.h"
#include "tessel/logging/log_message.h"

namespace Tessel {

// The package's static logger front: the logger named "Logs". Silent in this client (its
// messages are only pooled); safe from any thread.
class Logs {
 public:
  static void Error(const Logging::LogMessage& message) { Log(Logging::LogLevel::Error, message); }
  static void Error(const std::exception& e);
  static void Warn(const Logging::LogMessage& message) { Log(Logging::LogLevel::Warn, message); }
  static void Log(Logging::LogLevel level, const Logging::LogMessage& message);
};

}  // namespace Tessel
