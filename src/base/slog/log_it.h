#pragma once

#include <mutex>

#include "base/slog/i_log.h"

namespace Vellgard {

// The log's one instance: unset category (UNSPEC), a missing or destroyed context, entity
// and scope -1 and an empty tag list take this instance's defaults.
class LogIt : public ILog {
 public:
  using ILog::Log;

  void Log(LogLevel level, std::string_view msg, LogCategory category = LogCategory::UNSPEC,
           LogContext context = {}, int entity = -1, int scope = -1,
           std::shared_ptr<const engine::Exception> ex = nullptr, const LogTags& tags = {}) override;

  void SetCategory(LogCategory category = LogCategory::NONE) override;
  void SetScope(int scope = -1) override;
  void SetEntity(int entity = -1) override;
  void SetContext(LogContext context = {}) override;
  void SetTags(LogTags tags) override;

 private:
  std::mutex mutex_;
  LogCategory category_ = LogCategory::NONE;
  int scope_ = -1;
  int entity_ = -1;
  LogContext context_;
  LogTags tags_;
};

}  // namespace Vellgard
