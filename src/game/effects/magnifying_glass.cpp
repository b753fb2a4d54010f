#include "game/effects/magnifying_glass.h"

#include "game/effects/render_rig_root.h"
#include "game/services/match_control_events.h"

namespace Vellgard {

void MagnifyingGlass::Awake() {
  PanelSingleton<MagnifyingGlass>::Awake();
  controlGainedSub_ = MatchControlEvents::OnClientPlayerControlGained.Add(
      [self = engine::Ref<MagnifyingGlass>(this)](engine::GameObject& player) {
        if (self) self->OnClientControlGained(player);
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
