/*
 * Keeps one object per id across scene loads and creates the global settings once per process.
 */
#include "game/system/persistent_objects.h"

#include "engine/game_object.h"
#include "engine/objects.h"
#include "game/game_settings/global_settings.h"

namespace Vellgard {

void PersistentObjects::Awake() {
  if (globalSettingsLoaded) return;
  auto& settings = engine::GameObject::Create("GlobalSettings", &transform());
  settings.AddComponent<GlobalSettings>();
  globalSettingsLoaded = true;
}

void PersistentObjects::Start() {
  for (PersistentObjects* other : engine::FindObjectsOfType<PersistentObjects>(true)) {
    // A copy already marked for destruction does not count, so two copies of one id cannot both
    // give way to each other.
    if (other != this && other->id == id && !other->IsDestroyPending()) {
      engine::Destroy(&gameObject());
      return;
    }
  }
  engine::KeepAcrossScenes(gameObject());
}

}  // namespace Vellgard
