#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// What the shell asks of the client screens' presence: the equipment screen (InventoryUI)
// exists only in the menu scene, so its absence means a match is running; the death screen
// (DyingManager) blocks the exit dialog while it is up.
class IClientScreens {
 public:
  virtual ~IClientScreens() = default;
  virtual bool InventoryExists() const = 0;
  virtual bool DeathScreenVisible() const = 0;
};

// Until the screens exist: the menu (an equipment screen), no death screen.
class NullClientScreens final : public IClientScreens {
 public:
  bool InventoryExists() const override { return true; }
  bool DeathScreenVisible() const override { return false; }
};

using ClientScreens = ServiceSlot<IClientScreens, NullClientScreens>;

}  // namespace Vellgard
