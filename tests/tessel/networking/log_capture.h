#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/console.h"
#include "tessel/logging/log_manager.h"

namespace Tessel::Networking::Testing {

// Console lines written while it lives, and the package log lines added in that time.
class LogCapture {
 public:
  LogCapture() : poolStart_(Tessel::Logging::LogManager::PooledLogs().size()) {
    previous_ = engine::Console::SetSink(
        [this](engine::Console::Kind, std::string_view text, std::string_view) { console.emplace_back(text); });
  }
  ~LogCapture() { engine::Console::SetSink(previous_); }

  // Texts pooled by the package log since construction (the pool keeps the latest 100).
  std::vector<std::string> PackageLines() const {
    auto pool = Tessel::Logging::LogManager::PooledLogs();
    std::vector<std::string> lines;
    for (std::size_t i = poolStart_ < pool.size() ? poolStart_ : pool.size(); i < pool.size(); ++i) {
      if (auto* text = std::get_if<std::string>(&pool[i].Message)) {
        lines.push_back(*text);
      } else if (auto* e = std::get_if<std::shared_ptr<const engine::Exception>>(&pool[i].Message)) {
        lines.push_back((*e)->Message());
      }
    }
    return lines;
  }

  std::vector<std::string> console;

 private:
  std::size_t poolStart_;
  engine::Console::Sink previous_;
};

}  // namespace Tessel::Networking::Testing
