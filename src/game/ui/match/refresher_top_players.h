#pragma once

#include "game/services/i_top_players.h"

namespace Vellgard {

// The board entity's mirror (LeaderboardRefresher) as the in-match board reads it.
class RefresherTopPlayers final : public ITopPlayers {
 public:
  bool IsInitialized() const override;
  std::array<TopPlayer, 5> TopPlayers() const override;
};

}  // namespace Vellgard
