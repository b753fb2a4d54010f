#pragma once

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/ui/panel_singleton.h"

namespace Vellgard {

// An overlay that sits on the controlled player while it is shown.
class MagnifyingGlass final : public PanelSingleton<MagnifyingGlass> {
 public:
  void OnClientControlGained(engine::GameObject& player);
  engine::Ref<engine::Transform> RenderRig() const { return renderRig_; }

 protected:
  // Listens from the moment it is made: the own player can take control in the frame the
  // match scene is built, before any Start.
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> renderRig_;
  engine::Subscription controlGainedSub_;
};

}  // namespace Vellgard
