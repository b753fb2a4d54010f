/*
 * Sets the label before showing the panel, so the popup opens with the new message in place.
 */
#include "game/ui/pop_up_message.h"

namespace Vellgard {

void PopUpMessage::SetNShow(const std::string& txt) {
  if (ui::Label* label = text.Get()) label->SetText(txt);
  Show(true);
}

void PopUpMessage::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton::RemapReferences(map);
  map.Remap(text);
}

}  // namespace Vellgard
