/*
 * Redirects the engine console into two lists for the lifetime of one object, then puts the
 * earlier sink back, so nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/console.h"

namespace replication::testing {

// Collects what the layer logs while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Console::SetSink([this](engine::Console::Kind kind, std::string_view text, std::string_view) {
      (kind == engine::Console::Kind::Warning ? warnings : errors).emplace_back(text);
    });
  }
  ~LogCapture() { engine::Console::SetSink(previous_); }
  // The sink holds this object's address.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  engine::Console::Sink previous_;
};

}  // namespace replication::testing
