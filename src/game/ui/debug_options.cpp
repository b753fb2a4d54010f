/*
 * Deletes the chosen settings store without asking, when its key is released.
 */
#include "game/ui/debug_options.h"

#include "engine/input.h"
#include "platform/stored_settings.h"

namespace Vellgard {

void DebugOptions::Update() {
#ifndef NDEBUG
  if (engine::Input::GetKeyUp(engine::KeyCode::F1)) OnDeleteStoredSettings();
#endif
}

// The build check covers the key alone; this method can be called in release builds too.
void DebugOptions::OnDeleteStoredSettings() {
  (settings != nullptr ? *settings : platform::StoredSettings::Default()).DeleteAll();
}

}  // namespace Vellgard
