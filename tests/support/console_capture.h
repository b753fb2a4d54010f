/*
 * Swaps the console's sink for one that copies each message into a list, and puts the earlier sink
 * back on destruction. Tests read the list directly or through filters that return the texts.
 * Captures may nest if the inner one is destroyed first, since each restores the sink it found.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
          // The views are copied into strings because their characters may be gone once the sink
          // returns.
          lines.push_back({kind, std::string(text), std::string(context)});
        });
  }
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }
  // The sink holds `this`, and a copy would restore the earlier sink a second time.
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // The texts in order: all of them, or the errors or the warnings only.
  std::vector<std::string> Texts() const { return TextsOf(std::nullopt); }
  std::vector<std::string> Errors() const { return TextsOf(engine::Console::Kind::Error); }
  std::vector<std::string> Warnings() const { return TextsOf(engine::Console::Kind::Warning); }
  bool Has(std::string_view part) const {
    for (const Line& line : lines)
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<Line> lines;

 private:
  std::vector<std::string> TextsOf(std::optional<engine::Console::Kind> kind) const {
    std::vector<std::string> texts;
    for (const Line& line : lines)
      if (!kind || line.kind == *kind) texts.push_back(line.text);
    return texts;
  }

  engine::Console::Sink previous_;
};

}  // namespace vellgard_test
