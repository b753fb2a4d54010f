#pragma once

namespace Vellgard {

// Posts the player's kill total to the game service's kill leaderboard and four kill
// achievements (10, 100, 1000, 10000 kills). Identifiers are configuration
// ("killLeaderboardId", "killAchievement10Id" ... "killAchievement10000Id").
class AchievementManager {
 public:
  static void ReportKillAchievement(int kills);
  static float GetProgress(int kills, int required);
};

}  // namespace Vellgard
