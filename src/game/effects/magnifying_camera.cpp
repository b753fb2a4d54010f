/*
 * Shows the camera once the own player takes control, then copies the rig's x and y each frame
 * while z stays at -50.
 */
#include "game/effects/magnifying_camera.h"

#include "game/effects/listen_for_client_control.h"
#include "game/effects/render_rig_root.h"

namespace Vellgard {

void MagnifyingCamera::Awake() {
  PanelSingleton<MagnifyingCamera>::Awake();
  controlGainedSub_ = ListenForClientControl(*this);
}

void MagnifyingCamera::Start() {
  // Control may already have been gained; hiding then would undo that event's Show.
  if (!followTarget_) Hide();
}

void MagnifyingCamera::OnClientControlGained(engine::GameObject& player) {
  followTarget_ = RenderRigRoot(player);
  Show(true);
}

void MagnifyingCamera::LateUpdate() {
  if (!followTarget_) return;
  const engine::Vector3 target = followTarget_->position();
  transform().SetPosition({target.x, target.y, -50.0F});
}

}  // namespace Vellgard
