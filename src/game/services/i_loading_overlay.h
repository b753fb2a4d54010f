#pragma once

#include <functional>
#include <string>

#include "game/services/service_slot.h"

namespace Vellgard {

// The blocking loading overlay as requests and the account see it: a text, a retry label
// and an optional retry action.
class ILoadingOverlay {
 public:
  virtual ~ILoadingOverlay() = default;
  virtual void Show(const std::string& text, const std::string& retryLabel,
                    std::function<void()> retryAction) = 0;
  virtual void Hide() = 0;
};

// Stands in until the overlay screen exists; shows nothing.
class NullLoadingOverlay final : public ILoadingOverlay {
 public:
  void Show(const std::string&, const std::string&, std::function<void()>) override {}
  void Hide() override {}
};

using LoadingOverlay = ServiceSlot<ILoadingOverlay, NullLoadingOverlay>;

}  // namespace Vellgard
