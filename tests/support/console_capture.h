#pragma once

#include <string>
#include <vector>

#include "engine/console.h"

namespace vellgard_test {

// Records what reaches the engine console while it lives.
class ConsoleCapture {
 public:
  struct Line {
    engine::Console::Kind kind;
    std::string text;
    std::string context;
  };

  ConsoleCapture() {
    previous_ = engine::Console::SetSink(
        [this](engine::Console::Kind kind, std::string_view text, std::string_view context) {
          lines.push_back({kind, std::string(text), std::string(context)});
        });
  }
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::vector<Line> lines;

 private:
  engine::Console::Sink previous_;
};

}  // namespace vellgard_test
