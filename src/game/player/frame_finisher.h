#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "game/player/player_controller.h"

namespace Vellgard {

struct ActionTemporaryObject;

// Switches off the hit circles scheduled during a fixed frame at that frame's end.
class FrameFinisher : public engine::Behaviour {
 public:
  void OnControllerSet(PlayerController* controller) { controller_ = controller; }
  void OnObjectScheduledForDisable(std::shared_ptr<ActionTemporaryObject> object);
  // The fixed frame's end: the scheduled hit circles go off.
  void FinishFrame();

  const std::vector<std::shared_ptr<ActionTemporaryObject>>& ObjectsToBeDisabled() const {
    return objectsToBeDisabled_;
  }

 protected:
  void FixedUpdate() override { FinishFrame(); }

 private:
  engine::Ref<PlayerController> controller_;
  std::vector<std::shared_ptr<ActionTemporaryObject>> objectsToBeDisabled_;
};

}  // namespace Vellgard
