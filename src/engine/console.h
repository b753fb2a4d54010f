#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace engine {

class Exception;

// The engine's console: where log lines end up. Thread-safe; a global switch turns
// output off. Tests install a sink to see what was written.
class Console {
 public:
  enum class Kind { Error, Warning, Info, Exception };
  using Sink = std::function<void(Kind kind, std::string_view text, std::string_view context)>;

  static void Error(std::string_view text, std::string_view context = {});
  static void Warning(std::string_view text, std::string_view context = {});
  static void Info(std::string_view text, std::string_view context = {});
  static void LogException(const engine::Exception& e, std::string_view context = {});

  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Replaces the default sink (stderr); an empty sink restores it. Returns the previous one.
  static Sink SetSink(Sink sink);

  // The log-message event: every line written while output is on reaches each listener, on
  // the thread that wrote it, before the sink. The listener stays until the subscription goes;
  // it runs under the console's lock, so it must not write to the console itself.
  [[nodiscard]] static Subscription OnLogMessage(Sink listener);
};

}  // namespace engine
