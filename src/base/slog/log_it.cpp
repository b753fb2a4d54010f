/*
 * Completes a log call with this instance's defaults and hands it to the Logger. The setters and
 * the reading of the defaults share one mutex, which is released before the Logger runs.
 */
#include "base/slog/log_it.h"

#include "base/slog/logger.h"

namespace Vellgard {

void LogIt::Log(LogLevel level, std::string_view msg, LogCategory category, LogContext context, int entity,
                int scope, std::shared_ptr<const engine::Exception> ex, const LogTags& tags) {
  // Holds a copy of the default tags, because the entry only refers to its tags and SetTags may
  // replace the originals meanwhile.
  LogTags defaultTags;
  {
    // Only the defaults are read under the lock, so a console sink may log again.
    std::lock_guard<std::mutex> guard(mutex_);
    if (category == LogCategory::UNSPEC) category = category_;
    if (context == nullptr) context = context_;
    // A caller can't ask for "no entity" once a default is set, since -1 takes the default.
    if (entity == -1) entity = entity_;
    if (scope == -1) scope = scope_;
    if (tags.empty()) defaultTags = tags_;
  }
  Logger::INSTANCE().Log(level, msg, category, context, entity, scope, std::move(ex),
                         tags.empty() ? defaultTags : tags);
}

void LogIt::SetCategory(LogCategory category) {
  std::lock_guard<std::mutex> guard(mutex_);
  category_ = category;
}

void LogIt::SetScope(int scope) {
  std::lock_guard<std::mutex> guard(mutex_);
  scope_ = scope;
}

void LogIt::SetEntity(int entity) {
  std::lock_guard<std::mutex> guard(mutex_);
  entity_ = entity;
}

void LogIt::SetContext(LogContext context) {
  std::lock_guard<std::mutex> guard(mutex_);
  context_ = context;
}

void LogIt::SetTags(LogTags tags) {
  std::lock_guard<std::mutex> guard(mutex_);
  tags_ = std::move(tags);
}

}  // namespace Vellgard
