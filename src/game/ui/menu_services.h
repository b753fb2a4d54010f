#pragma once

#include "game/services/i_character_screen.h"
#include "game/services/i_menu_screens.h"

namespace Vellgard {

// The menu screens as the client shell calls them; each call finds its screen through the
// screen's registered instance and does nothing while there is none.
class MenuServices final : public ICharacterScreen, public IMenuScreens {
 public:
  // Registers the menu screens in the shell's character, menu and controls-help slots.
  static void Register();

  void Show(bool show) override;
  void RefreshKills() override;
  void ShowCharacterPreview(bool show) override;
  void ShowInventory() override;
  void RefreshInventoryNotifications() override;
  void RefreshInventory() override;
  void SetPlayerButton() override;
};

}  // namespace Vellgard
