#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/key_code.h"
#include "tessel/utils/date_time.h"
#include "engine/color.h"

namespace Tessel::Utils {

// The on-screen console's list: entries reported by the engine's log, capped at
// MaxLogEntries, and the lines the window shows for them. Entries may arrive from any
// thread, so the list is guarded while adding and while reading it for drawing.
class GUIConsole {
 public:
  // The engine's kinds of log message.
  enum class LogType { Error, Assert, Warning, Log, Exception };

  struct LogEntry {
    Utils::DateTime DateTime;
    std::string Message;
    std::string StackTrace;
    LogType Type = LogType::Log;
  };

  // One listed line: an entry (the first of a collapsed run) and its text.
  struct Line {
    std::string Text;
    LogType Type = LogType::Log;
  };

  std::string Title = "Console";
  bool Show = true;
  bool ShowDateTime = true;
  bool ShowLatest = true;
  bool CollapseDuplicates = false;
  engine::KeyCode toggleKey = engine::KeyCode::Escape;
  int MaxLogEntries = 1000;
  float LeftMargin = 20;
  float TopMargin = 20;
  float RightMargin = 20;
  float BottomMargin = 20;

  // The engine's log-message callback: adds an entry stamped with the local time.
  void HandleLog(std::string message, std::string stackTrace, LogType type);
  void Add(LogEntry entry);
  void Clear();
  size_t Count() const;

  // The lines in order; with CollapseDuplicates a run of entries with the same message is
  // one line carrying the run's length.
  std::vector<Line> Lines() const;

  // "Console  (Hit 'Escape' to hide/show)".
  std::string WindowTitle() const;
  // Errors and exceptions red, asserts cyan, warnings yellow, the rest white.
  static engine::Color ColorOf(LogType type);

  // "HH:mm:ss.fff" when showing the time, then " (n)" for a collapsed run of n > 1, then ": "
  // and the message; an error also shows its stack trace after a space.
  static std::string EntryText(const LogEntry& entry, bool showDateTime, int duplicates);

 private:
  mutable std::mutex mutex_;
  std::deque<LogEntry> entries_;
};

}  // namespace Tessel::Utils
