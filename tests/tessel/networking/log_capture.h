#pragma once

#include <atomic>
#include <string>
#include <variant>
#include <vector>

#include "engine/console.h"
#include "tessel/logging/log_manager.h"
#include "tessel/logging/logs.h"

namespace Tessel::Networking::Testing {

// Console lines written while it lives, and the package log lines added in that time.
class LogCapture {
 public:
  LogCapture() : marker_("log capture " + std::to_string(++captures_)) {
    // The pool keeps only the latest 100 messages, so the start is marked in the pool
    // itself rather than counted.
    Tessel::Logs::Log(Tessel::Logging::LogLevel::Error, marker_);
    previous_ = engine::Console::SetSink(
        [this](engine::Console::Kind, std::string_view text, std::string_view) { console.emplace_back(text); });
  }
  ~LogCapture() { engine::Console::SetSink(previous_); }

  // Texts pooled by the package log since construction (all the pool holds once the
  // mark has been pushed out).
  std::vector<std::string> PackageLines() const {
    std::vector<std::string> lines;
    for (const auto& entry : Tessel::Logging::LogManager::PooledLogs()) {
      if (auto* text = std::get_if<std::string>(&entry.Message)) {
        if (*text == marker_) {
          lines.clear();
          continue;
        }
        lines.push_back(*text);
      } else if (auto* e = std::get_if<std::shared_ptr<const engine::Exception>>(&entry.Message)) {
        lines.push_back((*e)->Message());
      }
    }
    return lines;
  }

  std::vector<std::string> console;

 private:
  static inline std::atomic<int> captures_{0};
  std::string marker_;
  engine::Console::Sink previous_;
};

}  // namespace Tessel::Networking::Testing
