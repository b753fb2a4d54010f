/*
 * Switches one referenced object on or off; repeated calls are harmless, and an empty reference
 * makes them do nothing.
 */
#include "game/ui/network_error_ui.h"

#include "engine/object_map.h"

namespace Vellgard {

void NetworkErrorUI::Show() {
  if (engine::GameObject* go = errorGO.Get()) go->SetActive(true);
}

void NetworkErrorUI::Hide() {
  if (engine::GameObject* go = errorGO.Get()) go->SetActive(false);
}

void NetworkErrorUI::RemapReferences(const engine::ObjectMap& map) { map.Remap(errorGO); }

}  // namespace Vellgard
