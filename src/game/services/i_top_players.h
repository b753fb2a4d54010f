#pragma once

#include <array>

#include "game/maps/top_player.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The top-five mirror (LeaderboardRefresher): the board entity's five places, 1 to 5 at
// index 0 to 4, with empty names and 0 kills where nobody is.
class ITopPlayers {
 public:
  virtual ~ITopPlayers() = default;
  // Whether the board entity has attached.
  virtual bool IsInitialized() const = 0;
  virtual std::array<TopPlayer, 5> TopPlayers() const = 0;
};

class NullTopPlayers final : public ITopPlayers {
 public:
  bool IsInitialized() const override { return false; }
  std::array<TopPlayer, 5> TopPlayers() const override { return {}; }
};

using TopPlayersService = ServiceSlot<ITopPlayers, NullTopPlayers>;

}  // namespace Vellgard
