/*
 * Collects log entries under a mutex and turns them into display text on request. HandleLog stamps
 * an entry and passes it to Add, which drops the oldest ones beyond the cap; Lines then formats
 * what remains, merging neighbours with equal messages if asked.
 */
#include "tessel/utils/gui_console.h"

#include <algorithm>
#include <cstdio>

namespace Tessel::Utils {

void GUIConsole::HandleLog(std::string message, std::string stackTrace, LogType type) {
  // The time is taken before Add acquires the lock, so entries from different threads may be
  // stored slightly out of time order.
  Add({DateTime::Now(), std::move(message), std::move(stackTrace), type});
}

void GUIConsole::Add(LogEntry entry) {
  std::lock_guard<std::mutex> guard(mutex_);
  entries_.push_back(std::move(entry));
  while (entries_.size() > static_cast<size_t>(std::max(MaxLogEntries, 0))) entries_.pop_front();
}

void GUIConsole::Clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  entries_.clear();
}

size_t GUIConsole::Count() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return entries_.size();
}

std::vector<GUIConsole::Line> GUIConsole::Lines() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<Line> lines;
  for (size_t i = 0; i < entries_.size(); ++i) {
    int duplicates = 0;
    if (CollapseDuplicates) {
      // Only adjacent entries merge, and only the message is compared, so the type and time shown
      // are those of the first.
      while (i + 1 + duplicates < entries_.size() &&
             entries_[i + 1 + duplicates].Message == entries_[i].Message) {
        ++duplicates;
      }
    }
    lines.push_back({EntryText(entries_[i], ShowDateTime, duplicates), entries_[i].Type});
    // Skips the merged entries; the loop's own increment moves past the first. For messages A, A,
    // B, i goes from 0 to 1 and then to 2.
    i += static_cast<size_t>(duplicates);
  }
  return lines;
}

std::string GUIConsole::WindowTitle() const {
  return Title + "  (Hit '" + engine::ToString(toggleKey) + "' to hide/show)";
}

engine::Color GUIConsole::ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
      return {1.0f, 0.0f, 0.0f, 1.0f};
    case LogType::Assert:
      return {0.0f, 1.0f, 1.0f, 1.0f};
    case LogType::Warning:
      return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    case LogType::Log:
      break;
  }
  return engine::Color::White();
}

std::string GUIConsole::EntryText(const LogEntry& entry, bool showDateTime, int duplicates) {
  std::string text;
  if (showDateTime) {
    char time[48];
    // A millisecond is 10000 ticks, so a fraction of 1234567 shows as 123.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", entry.DateTime.Hour(), entry.DateTime.Minute(),
                  entry.DateTime.Second(), entry.DateTime.FractionTicks() / 10000);
    text = time;
  }
  if (duplicates > 0) {
    if (!text.empty()) text += ' ';
    // The count includes the first entry, so two duplicates show as (3).
    text += "(" + std::to_string(duplicates + 1) + ")";
  }
  if (!text.empty()) text += ": ";
  text += entry.Message;
  if (entry.Type == LogType::Error) text += " " + entry.StackTrace;
  return text;
}

}  // namespace Tessel::Utils
