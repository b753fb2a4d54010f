/*
 * Filters a logger's messages by level and passes the rest to its handlers, under the log
 * manager's lock.
 */
#include "tessel/logging/vx_logger.h"

#include <mutex>

#include "tessel/logging/log_manager.h"

namespace Tessel::Logging {

Logging::LogLevel VxLogger::LogLevel() const {
  std::lock_guard<std::recursive_mutex> guard(LogManager::Mutex());
  return level_;
}

void VxLogger::SetLogLevel(Logging::LogLevel level) {
  std::lock_guard<std::recursive_mutex> guard(LogManager::Mutex());
  level_ = level;
}

void VxLogger::AddOnLog(LogHandler handler) {
  std::lock_guard<std::recursive_mutex> guard(LogManager::Mutex());
  onLog_.push_back(std::move(handler));
}

void VxLogger::Log(Logging::LogLevel level, const LogMessage& message) {
  std::lock_guard<std::recursive_mutex> guard(LogManager::Mutex());
  if (onLog_.empty()) return;
  Logging::LogLevel force = LogManager::ForceLogLevel();
  // A forced level can only let more through: with force Error and level_ Off, an Error message
  // passes (5 >= 5) although 5 >= 8 fails.
  bool emit = (force != Logging::LogLevel::Off && level >= force) || level >= level_ ||
              (level_ == Logging::LogLevel::Global && level >= LogManager::GlobalLogLevel());
  if (!emit) return;
  // The lock is still held here; being recursive, it lets a handler take it again.
  for (const auto& handler : onLog_) handler(*this, level, message);
}

}  // namespace Tessel::Logging
