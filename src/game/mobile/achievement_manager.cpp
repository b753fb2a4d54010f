/*
 * Turns a kill total into one leaderboard score and a percentage for each of four kill goals, and
 * posts them through the service from GameServicesManager, provided that the player is signed in.
 */
#include "game/mobile/achievement_manager.h"

#include <array>
#include <string>

#include "game/mobile/game_services_manager.h"
#include "base/slog/log.h"
#include "platform/config.h"

namespace Vellgard {

// The casts come before the division, since 25 / 100 in integers would give 0 instead of 25
// percent. Totals past the goal stay at 100.
float AchievementManager::GetProgress(int kills, int required) {
  if (kills < required) return static_cast<float>(kills) / static_cast<float>(required) * 100.0f;
  return 100.0f;
}

void AchievementManager::ReportKillAchievement(int kills) {
  auto& service = GameServicesManager::Service();
  if (!service.IsAuthenticated()) {
    Log::Error("Cannot report kill achievement. Not authenticated.");
    return;
  }
  const auto& config = platform::Config::Default();
  service.ReportScore(kills, config.Get<std::string>("killLeaderboardId", "leaderboard_kills"), [](bool) {});
  constexpr std::array<int, 4> kCounts{10, 100, 1000, 10000};
  for (int count : kCounts) {
    const std::string key = "killAchievement" + std::to_string(count) + "Id";
    const std::string id = config.Get<std::string>(key, "achievement_kills_" + std::to_string(count));
    service.ReportProgress(id, static_cast<double>(GetProgress(kills, count)), [](bool) {});
  }
}

}  // namespace Vellgard
