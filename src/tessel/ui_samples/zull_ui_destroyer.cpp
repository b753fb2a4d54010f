/*
 * Destroys its object on waking when the startup arguments ask for no interface.
 */
#include "tessel/ui_samples/zull_ui_destroyer.h"

#include "engine/game_object.h"
#include "engine/objects.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

void ZullUiDestroyer::Awake() {
  if (Zull::Args().DestroyUi()) engine::Destroy(&gameObject());
}

}  // namespace Tessel::MasterServer
