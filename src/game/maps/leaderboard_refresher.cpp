/*
 * Copies the replicated board into the static TopPlayers table. Attached fills the table with
 * blank rows, then registers a callback for the player count and for each place's kills and name.
 * Each row callback reads the current value from the state and writes it to its row, while the
 * player count goes straight to the board's title.
 */
#include "game/maps/leaderboard_refresher.h"

#include <array>

#include "engine/ref.h"
#include "game/services/i_top_five_board.h"
#include "replication/entity.h"
#include "schema/leaderboard_state.h"

namespace Vellgard {
namespace {

ILeaderboardState& StateOf(replication::Entity& entity) { return entity.GetStateAs<ILeaderboardState>(); }

std::int32_t KillsOf(ILeaderboardState& s, int place) {
  const std::array<std::int32_t, 5> kills = {s.Player1Kills(), s.Player2Kills(), s.Player3Kills(),
                                             s.Player4Kills(), s.Player5Kills()};
  // Places run from 1 to 5 and the array from 0, so place 3 reads index 2; a place outside that
  // range would read past the array.
  return kills[static_cast<std::size_t>(place - 1)];
}

std::string NameOf(ILeaderboardState& s, int place) {
  switch (place) {
    case 1:
      return s.Player1Name();
    case 2:
      return s.Player2Name();
    case 3:
      return s.Player3Name();
    case 4:
      return s.Player4Name();
    // Place 5 is handled by the default, so each path returns a name.
    default:
      return s.Player5Name();
  }
}

}  // namespace

void LeaderboardRefresher::Attached() {
  // The rows must exist before a callback can fire, because ChangeKills and ChangeName ignore a
  // place that has no row.
  ResetLeaderboard();
  auto& state = GetEntity().GetState();
  const engine::Ref<LeaderboardRefresher> self(this);
  state.AddCallback("PlayerCount", [self] {
    if (self) self->OnPlayerCountChanged();
  });
  for (int place = 1; place <= 5; ++place) {
    // The property name is built from the place, such as "Player3Kills", and the place is captured
    // by value so each callback keeps its own.
    state.AddCallback("Player" + std::to_string(place) + "Kills", [self, place] {
      if (self) ChangeKills(place, KillsOf(StateOf(self->GetEntity()), place));
    });
  }
  for (int place = 1; place <= 5; ++place) {
    state.AddCallback("Player" + std::to_string(place) + "Name", [self, place] {
      if (self) ChangeName(place, NameOf(StateOf(self->GetEntity()), place));
    });
  }
  isInitialized_ = true;
}

void LeaderboardRefresher::ResetLeaderboard() {
  TopPlayers.Clear();
  // Fresh rows replace the old ones, so a holder of an earlier row pointer no longer sees updates.
  for (int place = 1; place <= 5; ++place) TopPlayers.Set(place, std::make_shared<TopPlayer>());
}

void LeaderboardRefresher::ChangeKills(int place, std::int32_t kills) {
  if (auto* row = TopPlayers.Find(place)) (*row)->Kills = kills;
}

void LeaderboardRefresher::ChangeName(int place, const std::string& name) {
  if (auto* row = TopPlayers.Find(place)) (*row)->Name = name;
}

void LeaderboardRefresher::OnPlayerCountChanged() {
  TopFiveBoard::Get().RefreshLeaderBoardTitle(StateOf(GetEntity()).PlayerCount());
}

}  // namespace Vellgard
