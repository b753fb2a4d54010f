#pragma once

#include <cstdint>

#include "engine/event.h"
#include "game/game_settings/item_type.h"

namespace Vellgard {

// A player's equipped items (PlayerActiveInventory): a slot changed to an item the
// catalogue holds (or to none). The render manager listens.
class IInventoryChangeSource {
 public:
  virtual ~IInventoryChangeSource() = default;
  virtual engine::Event<ITEM_TYPE, std::int32_t>& PlayerInventoryChangedEvent() = 0;
};

}  // namespace Vellgard
