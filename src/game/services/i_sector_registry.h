#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

class PlayerController;
struct Sector;

// The collectable sectors of the island (SectorRegistry), as the player step uses them.
class ISectorRegistry {
 public:
  virtual ~ISectorRegistry() = default;
  // The sector's collectables test the player, when the sector exists.
  virtual void CheckCollisions(const Sector& sector, PlayerController& player) = 0;
};

class NullSectorRegistry final : public ISectorRegistry {
 public:
  void CheckCollisions(const Sector&, PlayerController&) override {}
};

using SectorRegistryService = ServiceSlot<ISectorRegistry, NullSectorRegistry>;

}  // namespace Vellgard
