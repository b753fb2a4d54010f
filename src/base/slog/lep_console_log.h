#pragma once

#include <string>

#include "base/slog/i_log_entry_processor.h"

namespace Vellgard {

// Writes each entry as one line to the engine's console: ERROR and more severe as errors,
// up to WARN as warnings, the rest as plain messages; an exception and each of its nested
// exceptions also go to the console's exception output.
class LEP_ConsoleLog : public ILogEntryProcessor {
 public:
  void Init(Logger&) override {}
  void Process(Logger& logger, LogEntry& entry) override;

  // "[frame] [CATEGORY] [E<entity>] [Sc<scope>] <tag>... message", with the exception text
  // around it when there is one.
  static std::string Format(const LogEntry& entry);
  // The level's name, or the next named level above with "+" and the distance to it.
  static std::string GetLevel(int level);
};

}  // namespace Vellgard
