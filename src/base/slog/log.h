#pragma once

#include "base/slog/i_log.h"

namespace Vellgard {

// The game's static log front. Every call ends in the log instance, which fills in its
// defaults, and in the logger, which filters by category and writes to the console.
// Safe to call from any thread.
class Log {
 public:
  // The one instance, made on first use.
  static ILog& INSTANCE();

  static void LogIt(LogLevel level, std::string_view msg, LogCategory category = LogCategory::UNSPEC,
                    LogContext context = {}, int entity = -1, int scope = -1,
                    std::shared_ptr<const engine::Exception> ex = nullptr, const LogTags& tags = {}) {
    INSTANCE().Log(level, msg, category, context, entity, scope, std::move(ex), tags);
  }

  static void Fatal(std::string_view msg, const LoggedException& ex,
                    LogCategory category = LogCategory::UNSPEC, LogContext context = {},
                    const LogTags& tags = {}) {
    LogIt(LogLevel::FATAL, msg, category, context, -1, -1, ex.Get(), tags);
  }
  static void Error(std::string_view msg, const LoggedException& ex,
                    LogCategory category = LogCategory::UNSPEC, LogContext context = {},
                    const LogTags& tags = {}) {
    LogIt(LogLevel::ERROR, msg, category, context, -1, -1, ex.Get(), tags);
  }
  static void Warn(std::string_view msg, const LoggedException& ex,
                   LogCategory category = LogCategory::UNSPEC, LogContext context = {},
                   const LogTags& tags = {}) {
    LogIt(LogLevel::WARN, msg, category, context, -1, -1, ex.Get(), tags);
  }

#define VELLGARD_LOG_LEVEL(Name, Level)                                              \
  static void Name(std::string_view msg, LogCategory category = LogCategory::UNSPEC, \
                   LogContext context = {}, const LogTags& tags = {}) {              \
    LogIt(LogLevel::Level, msg, category, context, -1, -1, nullptr, tags);           \
  }
  VELLGARD_LOG_LEVEL(Fatal, FATAL)
  VELLGARD_LOG_LEVEL(Error, ERROR)
  VELLGARD_LOG_LEVEL(Warn, WARN)
  VELLGARD_LOG_LEVEL(Monitor, MONITOR)
  VELLGARD_LOG_LEVEL(Info, INFO)
  VELLGARD_LOG_LEVEL(Detail, DETAIL)
  VELLGARD_LOG_LEVEL(Debug, DEBUG)
  VELLGARD_LOG_LEVEL(Trace, TRACE)
#undef VELLGARD_LOG_LEVEL
};

}  // namespace Vellgard
