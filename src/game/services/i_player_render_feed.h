#pragma once

#include <cstdint>

#include "engine/event.h"
#include "engine/vector3.h"
#include "game/game_settings/item_type.h"

namespace Vellgard {

// The simulation root of a player (PlayerSimulation): where the simulation first placed it.
class IFirstPositionSource {
 public:
  virtual ~IFirstPositionSource() = default;
  virtual engine::Event<engine::Vector3>& FirstPositionSetEvent() = 0;
};

// A player's equipped items (PlayerActiveInventory): a slot changed to an item the
// catalogue holds (or to none).
class IInventoryChangeSource {
 public:
  virtual ~IInventoryChangeSource() = default;
  virtual engine::Event<ITEM_TYPE, std::int32_t>& PlayerInventoryChangedEvent() = 0;
};

}  // namespace Vellgard
