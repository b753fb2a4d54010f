/*
 * Hooks the platform's diagnostics and sorts the reports into errors and everything else, until
 * destruction restores the earlier hook. The lock lets reports arrive on one thread while a test
 * reads on another.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/diagnostics.h"

namespace support {

// Collects what the platform services report while it lives.
class DiagnosticsCapture {
 public:
  DiagnosticsCapture() {
    previous_ =
        platform::Diagnostics::SetHook([this](platform::Diagnostics::Level level, std::string_view text) {
          std::lock_guard<std::mutex> guard(mutex_);
          (level == platform::Diagnostics::Level::Error ? errors_ : infos_).emplace_back(text);
        });
  }
  ~DiagnosticsCapture() { platform::Diagnostics::SetHook(std::move(previous_)); }
  // The hook holds `this`, so the object must stay where it was built.
  DiagnosticsCapture(const DiagnosticsCapture&) = delete;
  DiagnosticsCapture& operator=(const DiagnosticsCapture&) = delete;

  // Returns a copy made under the lock, so later reports cannot disturb a caller's loop.
  std::vector<std::string> Errors() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return errors_;
  }
  std::vector<std::string> Infos() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return infos_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> errors_;
  std::vector<std::string> infos_;
  platform::Diagnostics::Hook previous_;
};

}  // namespace support
