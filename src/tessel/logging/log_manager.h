#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tessel/logging/log_level.h"
#include "tessel/logging/pooled_log.h"
#include "tessel/logging/vx_logger.h"

namespace Tessel::Logging {

// The package's logger registry. It is never initialised in this client and has no
// appenders, so every message ends in the pool of the latest InitializationPoolSize.
// Loggers are called from the socket library's threads as well: the table, the handlers
// and the pool share one lock.
class LogManager {
 public:
  static constexpr size_t InitializationPoolSize = 100;
  // A setting that nothing in this client reads.
  static inline bool EnableCurrentClassLogger = true;

  static VxLogger& GetLogger(const std::string& name) { return GetLogger(name, true); }
  static VxLogger& GetLogger(const std::string& name, bool poolUntilInitialized);
  static std::unique_ptr<VxLogger> CreateLogger(const std::string& name);

  static LogLevel ForceLogLevel() { return forceLogLevel_.load(); }
  static void SetForceLogLevel(LogLevel level) { forceLogLevel_.store(level); }
  static LogLevel GlobalLogLevel() { return globalLogLevel_.load(); }
  static void SetGlobalLogLevel(LogLevel level) { globalLogLevel_.store(level); }
  static bool IsInitialized() { return false; }

  // A copy of the pool, oldest first.
  static std::vector<PooledLog> PooledLogs();

  static std::recursive_mutex& Mutex();

 private:
  static void OnPooledLoggerLog(VxLogger& logger, LogLevel level, const LogMessage& message);

  static inline std::atomic<LogLevel> globalLogLevel_{LogLevel::All};
  static inline std::atomic<LogLevel> forceLogLevel_{LogLevel::Off};
};

}  // namespace Tessel::Logging
