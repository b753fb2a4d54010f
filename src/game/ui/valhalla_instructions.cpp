/*
 * On the accept click, removes the instructions and then starts the fight through the main menu;
 * without a menu, only the removal happens.
 */
#include "game/ui/valhalla_instructions.h"

#include "engine/objects.h"
#include "game/ui/main_menu.h"
#include "game/ui/on_click.h"

namespace Vellgard {

void ValhallaInstructions::Start() { OnClick(acceptButton, this, &ValhallaInstructions::OnClickAccept); }

void ValhallaInstructions::OnClickAccept() {
  engine::Destroy(&gameObject());
  if (MainMenu* menu = MainMenu::Instance().Get()) menu->StartFight();
}

}  // namespace Vellgard
