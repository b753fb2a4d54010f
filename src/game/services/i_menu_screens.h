#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The equipment screen and the player button, which show the player document. Each call
// does nothing when its screen does not exist (they exist only in the menu scene).
class IMenuScreens {
 public:
  virtual ~IMenuScreens() = default;
  // InventoryUI.RefreshNotifications.
  virtual void RefreshInventoryNotifications() = 0;
  // InventoryUI.Refresh.
  virtual void RefreshInventory() = 0;
  // InventoryUI.Show with true.
  virtual void ShowInventory() = 0;
  // PlayerButton.Set.
  virtual void SetPlayerButton() = 0;
};

class NullMenuScreens final : public IMenuScreens {
 public:
  void RefreshInventoryNotifications() override {}
  void RefreshInventory() override {}
  void ShowInventory() override {}
  void SetPlayerButton() override {}
};

using MenuScreens = ServiceSlot<IMenuScreens, NullMenuScreens>;

}  // namespace Vellgard
