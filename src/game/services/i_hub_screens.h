#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// What the shop, challenges, ranking and wheel ask of the character hub's screens: its
// character preview hides while one of them shows, and the shop opens the equipment screen.
class IHubScreens {
 public:
  virtual ~IHubScreens() = default;
  // CharacterPreview.Show, when the hub exists.
  virtual void ShowCharacterPreview(bool show) = 0;
  // InventoryUI.Show with true.
  virtual void ShowInventory() = 0;
};

class NullHubScreens final : public IHubScreens {
 public:
  void ShowCharacterPreview(bool) override {}
  void ShowInventory() override {}
};

using HubScreens = ServiceSlot<IHubScreens, NullHubScreens>;

}  // namespace Vellgard
