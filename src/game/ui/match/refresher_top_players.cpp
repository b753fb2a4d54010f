/*
 * Copies the rows held statically by LeaderboardRefresher into a fixed array ordered by place.
 */
#include "game/ui/match/refresher_top_players.h"

#include "game/maps/leaderboard_refresher.h"

namespace Vellgard {

bool RefresherTopPlayers::IsInitialized() const { return LeaderboardRefresher::IsInitialized(); }

std::array<TopPlayer, 5> RefresherTopPlayers::TopPlayers() const {
  std::array<TopPlayer, 5> places{};
  for (int place = 1; place <= 5; ++place) {
    if (const auto* row = LeaderboardRefresher::TopPlayers.Find(place); row != nullptr && *row != nullptr) {
      // Places count from 1, so place 1 goes to entry 0. A missing or null row leaves a default
      // TopPlayer.
      places[static_cast<std::size_t>(place - 1)] = **row;
    }
  }
  return places;
}

}  // namespace Vellgard
