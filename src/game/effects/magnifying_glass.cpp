#include "game/effects/magnifying_glass.h"

#include "game/effects/render_rig_root.h"
#include "game/player/player_controller_client.h"

namespace Vellgard {

void MagnifyingGlass::Awake() {
  PanelSingleton<MagnifyingGlass>::Awake();
  controlGainedSub_ = PlayerControllerClient::OnClientControlGained.Add(
      [self = engine::Ref<MagnifyingGlass>(this)](PlayerControllerClient& player) {
        if (self) self->OnClientControlGained(player.PlayerRoot());
      });
}

void MagnifyingGlass::Start() { Hide(); }

void MagnifyingGlass::OnClientControlGained(engine::GameObject& player) {
  renderRig_ = RenderRigRoot(player);
}

void MagnifyingGlass::LateUpdate() {
  if (renderRig_ && IsVisible()) transform().SetPosition(renderRig_->position());
}

}  // namespace Vellgard
