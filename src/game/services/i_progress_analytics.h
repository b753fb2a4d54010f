/*
 * Passes a match's kill and coin figures to analytics through an interface, whose null version
 * discards them; a ServiceSlot pairs the two.
 */
#pragma once

#include <cstdint>

#include "game/services/service_slot.h"

namespace Vellgard {

// The analytics events of a finished match's progress.
class IProgressAnalytics {
 public:
  virtual ~IProgressAnalytics() = default;
  // AnalyticsManager.LogKillProgress.
  virtual void LogKillProgress(std::int32_t newTotal, std::int32_t oldTotal) = 0;
  // AnalyticsManager.LogNewKills.
  virtual void LogNewKills(std::int32_t kills) = 0;
  // AnalyticsManager.LogNewCoinsCollected.
  virtual void LogNewCoinsCollected(std::int32_t coins) = 0;
};

// The empty bodies store nothing, so figures logged to this object cannot be sent on later.
class NullProgressAnalytics final : public IProgressAnalytics {
 public:
  // The new total comes first, the old one second; both have the same type, so swapped arguments
  // still compile.
  void LogKillProgress(std::int32_t, std::int32_t) override {}
  void LogNewKills(std::int32_t) override {}
  void LogNewCoinsCollected(std::int32_t) override {}
};

using ProgressAnalytics = ServiceSlot<IProgressAnalytics, NullProgressAnalytics>;

}  // namespace Vellgard
