#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tessel/logging/log_level.h"
#include "tessel/logging/log_message.h"

namespace Tessel::Logging {

class VxLogger;
using LogHandler = std::function<void(VxLogger& logger, Logging::LogLevel level, const LogMessage& message)>;

// A named logger of the package. It only hands messages that pass its level to its
// OnLog handlers; without handlers it does nothing.
class VxLogger {
 public:
  explicit VxLogger(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  Logging::LogLevel LogLevel() const;
  void SetLogLevel(Logging::LogLevel level);

  void AddOnLog(LogHandler handler);

  void Log(Logging::LogLevel level, const LogMessage& message);
  void Debug(const LogMessage& message) { Log(Logging::LogLevel::Debug, message); }
  void Info(const LogMessage& message) { Log(Logging::LogLevel::Info, message); }
  void Error(const LogMessage& message) { Log(Logging::LogLevel::Error, message); }

 private:
  std::string name_;
  Logging::LogLevel level_ = Logging::LogLevel::Off;
  std::vector<LogHandler> onLog_;
};

}  // namespace Tessel::Logging
