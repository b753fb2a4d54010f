#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/i_loading_overlay.h"

namespace vellgard_test {

// The loading overlay as a list of what was asked of it: "show <text> / <retry label>" (with
// " with retry" when a retry action came along) and "hide".
class RecordingOverlay final : public Vellgard::ILoadingOverlay {
 public:
  std::vector<std::string> events;
  void Show(const std::string& text, const std::string& retryLabel, std::function<void()> retry) override {
    events.push_back("show " + text + " / " + retryLabel + (retry ? " with retry" : ""));
  }
  void Hide() override { events.push_back("hide"); }
};

}  // namespace vellgard_test
