#pragma once

#include <string>

#include "game/services/service_slot.h"

namespace Vellgard {

// The analytics events the shared panels log (AnalyticsManager).
class IUiAnalytics {
 public:
  virtual ~IUiAnalytics() = default;
  virtual void LogChangedMindFromDeserting() = 0;
  // "clicked_on_" + linkName.
  virtual void LogClickedOnLink(const std::string& linkName) = 0;
};

class NullUiAnalytics final : public IUiAnalytics {
 public:
  void LogChangedMindFromDeserting() override {}
  void LogClickedOnLink(const std::string&) override {}
};

using UiAnalytics = ServiceSlot<IUiAnalytics, NullUiAnalytics>;

}  // namespace Vellgard
