#pragma once

#include "game/services/i_sector_registry.h"

namespace Vellgard {

// The player step's pickup check against the collectable sectors the game server unveiled.
class ClientSectorRegistry final : public ISectorRegistry {
 public:
  void CheckCollisions(const Sector& sector, PlayerController& player) override;
};

}  // namespace Vellgard
