#pragma once

#include "base/slog/log_entry.h"

namespace Vellgard {

class Logger;

// A named link of the logger's chain.
class ILogEntryProcessor {
 public:
  virtual ~ILogEntryProcessor() = default;
  virtual void Init(Logger& logger) = 0;
  virtual void Process(Logger& logger, LogEntry& entry) = 0;
};

}  // namespace Vellgard
