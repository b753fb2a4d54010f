/*
 * Runs the persistent objects' template at Awake unless a LoadingManager already exists; an empty
 * template is skipped after the log line.
 */
#include "game/client/client_persistent_object_initializer.h"

#include "engine/console.h"
#include "game/ui/loading_manager.h"

namespace Vellgard {

void ClientPersistentObjectInitializer::Awake() {
  if (LoadingManager::Instance() != nullptr) return;
  engine::Console::Info("Instantiating client persistent objects");
  if (persistentObjectsTemplate) persistentObjectsTemplate();
}

}  // namespace Vellgard
