/*
 * Collects temporary objects during a fixed frame and disables their hit circles together at its
 * end, so a circle scheduled mid-frame stays on until then.
 */
#include "game/player/frame_finisher.h"

#include "base/slog/log.h"
#include "engine/game_object.h"
#include "game/network/game_server/circle_hitbox.h"
#include "game/player/action_temporary_object.h"
#include "game/player/player_controller.h"

namespace Vellgard {

void FrameFinisher::OnObjectScheduledForDisable(std::shared_ptr<ActionTemporaryObject> object) {
  objectsToBeDisabled_.push_back(std::move(object));
}

void FrameFinisher::FinishFrame() {
  // Without a controller the list is kept, so its objects are handled in the first later frame
  // that has one.
  if (!controller_) {
    if (!objectsToBeDisabled_.empty()) Log::Error("Controller null");
    return;
  }
  for (const auto& object : objectsToBeDisabled_) {
    if (!object->SimulationT) continue;
    if (auto* hitbox = object->SimulationT->gameObject().GetComponentInChildren<CircleHitbox>(true)) {
      hitbox->SetEnabled(false);
    }
  }
  objectsToBeDisabled_.clear();
}

}  // namespace Vellgard
