/*
 * Connects the shell's service slots to the singletons of the menu. Register hands one object to
 * both the character and the menu slot, and a small adapter to the controls-help slot. Neither
 * object keeps state of its own, so Register may run before the screens are built; a call that
 * comes too early is dropped, not queued.
 */
#include "game/ui/menu_services.h"

#include <memory>

#include "game/services/i_controls_help.h"
#include "game/ui/character_ui.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/player_button.h"

namespace Vellgard {

namespace {

class ControlsHelpService final : public IControlsHelp {
 public:
  void Show(bool show) override {
    if (CheatSheet* help = CheatSheet::Instance().Get()) help->Show(show);
  }
};

}  // namespace

void MenuServices::Register() {
  auto services = std::make_shared<MenuServices>();
  // The same object goes into two slots, converted to the interface that each slot takes.
  CharacterScreen::Set(services);
  MenuScreens::Set(services);
  ControlsHelp::Set(std::make_shared<ControlsHelpService>());
}

void MenuServices::Show(bool show) {
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->Show(show);
}

void MenuServices::RefreshKills() {
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->RefreshKills();
}

void MenuServices::ShowCharacterPreview(bool show) {
  if (CharacterUI* character = CharacterUI::Instance().Get()) character->ShowPreview(show);
}

void MenuServices::ShowInventory() {
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->Show(true);
}

void MenuServices::RefreshInventoryNotifications() {
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->RefreshNotifications();
}

void MenuServices::RefreshInventory() {
  if (InventoryUI* inventory = InventoryUI::Instance().Get()) inventory->Refresh();
}

void MenuServices::SetPlayerButton() {
  if (PlayerButton* button = PlayerButton::Instance().Get()) button->Set();
}

}  // namespace Vellgard
