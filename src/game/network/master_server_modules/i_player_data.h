#pragma once

#include <vector>

#include "game/network/data_packets/player_db_entry.h"

namespace Vellgard {

// Player documents as the server tier's store hands them out.
class IPlayerData {
 public:
  virtual ~IPlayerData() = default;
  virtual std::vector<PlayerDbEntry>& Players() = 0;
};

}  // namespace Vellgard
