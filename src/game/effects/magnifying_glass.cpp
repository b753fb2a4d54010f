/*
 * Stores the controlled player's rig and moves the overlay onto it, but only while it is visible.
 */
#include "game/effects/magnifying_glass.h"

#include "game/effects/listen_for_client_control.h"
#include "game/effects/render_rig_root.h"

namespace Vellgard {

void MagnifyingGlass::Awake() {
  PanelSingleton<MagnifyingGlass>::Awake();
  controlGainedSub_ = ListenForClientControl(*this);
}

// Gaining control does not show the overlay, so hiding here needs no check.
void MagnifyingGlass::Start() { Hide(); }

void MagnifyingGlass::OnClientControlGained(engine::GameObject& player) {
  renderRig_ = RenderRigRoot(player);
}

void MagnifyingGlass::LateUpdate() {
  if (renderRig_ && IsVisible()) transform().SetPosition(renderRig_->position());
}

}  // namespace Vellgard
