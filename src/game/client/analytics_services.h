#pragma once

#include <cstdint>
#include <string>

#include "game/services/i_progress_analytics.h"
#include "game/services/i_ui_analytics.h"

namespace Vellgard {

// The shell's analytics slots, answered by the analytics front while one exists.
class AnalyticsServices final : public IUiAnalytics, public IProgressAnalytics {
 public:
  void LogChangedMindFromDeserting() override;
  void LogClickedOnLink(const std::string& linkName) override;
  void LogKillProgress(std::int32_t newTotal, std::int32_t oldTotal) override;
  void LogNewKills(std::int32_t kills) override;
  void LogNewCoinsCollected(std::int32_t coins) override;
};

}  // namespace Vellgard
