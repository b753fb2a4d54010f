#pragma once

#include <string>
#include <string_view>

#include "console_capture.h"

namespace vellgard_test {

// What reached the console while it lives, searchable by a piece of text.
class LogLines {
 public:
  int Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : capture_.lines) {
      if (line.text.find(text) != std::string::npos) ++count;
    }
    return count;
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }
  bool Empty() const { return capture_.lines.empty(); }
  void Clear() { capture_.lines.clear(); }

 private:
  ConsoleCapture capture_;
};

}  // namespace vellgard_test
