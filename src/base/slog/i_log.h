/*
 * Gives callers one short method per named level and funnels them all into a single virtual Log,
 * so an implementation has only that call and the setters for its defaults to write. The short
 * forms hold no state and add nothing but the level and the exception.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/slog/log_entry.h"
#include "base/slog/logged_exception.h"

namespace Vellgard {

using LogTags = std::vector<std::string>;

// A logger instance: fills in its defaults for what a call leaves unset.
class ILog {
 public:
  virtual ~ILog() = default;

  // The default arguments are markers for "not given": UNSPEC, a null context, -1 and an empty tag
  // list. An explicit -1 therefore looks the same as an omitted entity or scope.
  virtual void Log(LogLevel level, std::string_view msg, LogCategory category = LogCategory::UNSPEC,
                   LogContext context = {}, int entity = -1, int scope = -1,
                   std::shared_ptr<const engine::Exception> ex = nullptr, const LogTags& tags = {}) = 0;

  // Called without an argument, this and the next three setters put back the neutral value.
  virtual void SetCategory(LogCategory category = LogCategory::NONE) = 0;
  virtual void SetScope(int scope = -1) = 0;
  virtual void SetEntity(int entity = -1) = 0;
  virtual void SetContext(LogContext context = {}) = 0;
  virtual void SetTags(LogTags tags) = 0;

  // The exception comes second, where the plain form of the same name takes a category, so the
  // type of that argument picks the overload.
  void Fatal(std::string_view msg, const LoggedException& ex, LogCategory category = LogCategory::UNSPEC,
             LogContext context = {}, int entity = -1, int scope = -1, const LogTags& tags = {}) {
    Log(LogLevel::FATAL, msg, category, context, entity, scope, ex.Get(), tags);
  }
  void Error(std::string_view msg, const LoggedException& ex, LogCategory category = LogCategory::UNSPEC,
             LogContext context = {}, int entity = -1, int scope = -1, const LogTags& tags = {}) {
    Log(LogLevel::ERROR, msg, category, context, entity, scope, ex.Get(), tags);
  }
  void Warn(std::string_view msg, const LoggedException& ex, LogCategory category = LogCategory::UNSPEC,
            LogContext context = {}, int entity = -1, int scope = -1, const LogTags& tags = {}) {
    Log(LogLevel::WARN, msg, category, context, entity, scope, ex.Get(), tags);
  }

// Level is pasted after LogLevel::, so it must be the exact name of an enumerator. These forms
// pass a null exception.
#define VELLGARD_ILOG_LEVEL(Name, Level)                                                               \
  void Name(std::string_view msg, LogCategory category = LogCategory::UNSPEC, LogContext context = {}, \
            int entity = -1, int scope = -1, const LogTags& tags = {}) {                               \
    Log(LogLevel::Level, msg, category, context, entity, scope, nullptr, tags);                        \
  }
  VELLGARD_ILOG_LEVEL(Fatal, FATAL)
  VELLGARD_ILOG_LEVEL(Error, ERROR)
  VELLGARD_ILOG_LEVEL(Warn, WARN)
  VELLGARD_ILOG_LEVEL(Monitor, MONITOR)
  VELLGARD_ILOG_LEVEL(Info, INFO)
  VELLGARD_ILOG_LEVEL(Detail, DETAIL)
  VELLGARD_ILOG_LEVEL(Debug, DEBUG)
  VELLGARD_ILOG_LEVEL(Trace, TRACE)
#undef VELLGARD_ILOG_LEVEL
};

}  // namespace Vellgard
