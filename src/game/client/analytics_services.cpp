/*
 * Forwards each shell analytics call to the AnalyticsManager singleton, with WithFront looking the
 * instance up afresh every time and dropping the call silently when there is none.
 */
#include "game/client/analytics_services.h"

#include "game/client/analytics_manager.h"

namespace Vellgard {
namespace {

// Runs f before returning, so the callers' lambdas can capture their arguments by reference.
template <class F>
void WithFront(F&& f) {
  if (engine::Ref<AnalyticsManager> front = AnalyticsManager::Instance()) f(*front);
}

}  // namespace

void AnalyticsServices::LogChangedMindFromDeserting() {
  WithFront([](AnalyticsManager& a) { a.LogChangedMindFromDeserting(); });
}
void AnalyticsServices::LogClickedOnLink(const std::string& linkName) {
  WithFront([&](AnalyticsManager& a) { a.LogClickedOnLink(linkName); });
}
void AnalyticsServices::LogKillProgress(std::int32_t newTotal, std::int32_t oldTotal) {
  WithFront([&](AnalyticsManager& a) { a.LogKillProgress(newTotal, oldTotal); });
}
void AnalyticsServices::LogNewKills(std::int32_t kills) {
  WithFront([&](AnalyticsManager& a) { a.LogNewKills(kills); });
}
void AnalyticsServices::LogNewCoinsCollected(std::int32_t coins) {
  WithFront([&](AnalyticsManager& a) { a.LogNewCoinsCollected(coins); });
}

}  // namespace Vellgard
