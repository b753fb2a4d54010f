#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/exception.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "base/slog/enums/log_category.h"
#include "base/slog/enums/log_level.h"

namespace Vellgard {

using LogContext = engine::Ref<engine::Object>;

// One log call on its way down the processor chain. It lives only for the call, so it
// refers to the caller's message and tags instead of copying them.
struct LogEntry {
  LogLevel level = LogLevel::NONE;
  std::string_view msg;
  LogCategory category = LogCategory::UNSPEC;
  LogContext context;
  int entity = -1;
  int scope = -1;
  std::shared_ptr<const engine::Exception> ex;
  std::span<const std::string> tags;
  int engineFrame = 0;
  int networkFrame = -1;
  std::chrono::system_clock::time_point time;
};

}  // namespace Vellgard
