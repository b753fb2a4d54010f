#include "game/ui/cheat_sheet.h"

#include "game/services/i_hub_screens.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/tutorial_manager.h"

namespace Vellgard {

void CheatSheet::Show(bool show) {
  PanelSingleton<CheatSheet>::Show(show);
  HubScreens::Get().ShowTouchControls(show);
}

void CheatSheet::Start() {
  Hide();
  OnClick(secondaryCloseButton, this, &CheatSheet::OnClickClose);
  OnClick(okButton, this, &CheatSheet::OnClickAccept);
}

void CheatSheet::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<CheatSheet>::RemapReferences(map);
  map.Remap(okButton);
  map.Remap(secondaryCloseButton);
}

void CheatSheet::OnClickAccept() {
  // The shield-hit sound at full volume with a pitch from 0.6 to 1: the interface click.
  UiSounds::Get().PlayUIClick(false);
  Hide();
  TutorialManager::FinishStageIfAt(TUTORIAL_STAGE::HowToPlay, true);
}

}  // namespace Vellgard
