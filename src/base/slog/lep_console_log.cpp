/*
 * Turns a log entry into one line of text and sends it to the engine console by severity. Process
 * picks the severity from the level, formats the line, writes it, and then reports the exception
 * and its inner ones in order, outermost first.
 */
#include "base/slog/lep_console_log.h"

#include "engine/console.h"
#include "base/tools/enum_ext.h"
#include "base/tools/ex_format.h"

namespace Vellgard {
namespace {

enum class Severity { Error, Warning, Plain };

// The limits are inclusive and cover unnamed levels too: 1000 is an error, 1500 a warning, 2001
// plain.
Severity SeverityOf(LogLevel level) {
  if (level <= LogLevel::ERROR) return Severity::Error;
  if (level <= LogLevel::WARN) return Severity::Warning;
  return Severity::Plain;
}

void Write(Severity severity, std::string_view text, std::string_view context) {
  switch (severity) {
    case Severity::Error:
      engine::Console::Error(text, context);
      break;
    case Severity::Warning:
      engine::Console::Warning(text, context);
      break;
    case Severity::Plain:
      engine::Console::Info(text, context);
      break;
  }
}

}  // namespace

// Parts left at their neutral value are dropped. Frame 12, category AI, entity 7, scope -1, tag
// "boss" and message "hit" give "[12] [AI] [E7] <boss> hit".
std::string LEP_ConsoleLog::Format(const LogEntry& entry) {
  std::string text = "[" + std::to_string(entry.engineFrame) + "]";
  // Being greater than NONE rules out both UNSPEC and NONE.
  if (entry.category > LogCategory::NONE) text += " [" + EnumExt::NameOf(entry.category) + "]";
  if (entry.entity != -1) text += " [E" + std::to_string(entry.entity) + "]";
  if (entry.scope != -1) text += " [Sc" + std::to_string(entry.scope) + "]";
  for (const auto& tag : entry.tags) text.append(" <").append(tag).append(">");
  text.append(" ").append(entry.msg);
  if (entry.ex) text = ExFormat::Format(entry.ex.get(), text, "");
  return text;
}

std::string LEP_ConsoleLog::GetLevel(int level) {
  const auto& names = EnumNameTable<LogLevel>::kNames;
  for (const auto& [name, named] : names) {
    int value = static_cast<int>(named);
    if (value == level) return std::string(name);
    // The names rise in value, so the first larger one is the nearest above: 1500 gives
    // "WARN+500". A level over 10000 falls out of the loop and reads as "ALL".
    if (value > level) return std::string(name) + "+" + std::to_string(value - level);
  }
  return std::string(names.back().first);
}

void LEP_ConsoleLog::Process(Logger&, LogEntry& entry) {
  // A switched-off console drops every line: spare the formatting (the default in release runs).
  if (!engine::Console::Enabled()) return;
  Severity severity = SeverityOf(entry.level);
  const engine::Object* context = entry.context.Get();
  std::string_view contextName = context != nullptr ? std::string_view(context->name()) : std::string_view();
  Write(severity, Format(entry), contextName);
  if (!entry.ex) return;
  engine::Console::LogException(*entry.ex, contextName);
  // Stops when there is no inner exception or when an exception names itself as its inner one.
  for (const engine::Exception* current = entry.ex.get();
       current->InnerException() && current->InnerException().get() != current;
       current = current->InnerException().get()) {
    Write(severity, "NESTED EXCEPTION:", contextName);
    engine::Console::LogException(*current->InnerException(), contextName);
  }
}

}  // namespace Vellgard
