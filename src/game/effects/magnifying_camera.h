#pragma once

#include "engine/camera.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/ui/panel_singleton.h"

namespace Vellgard {

// A second camera at half the main camera's size over the controlled player.
class MagnifyingCamera final : public PanelSingleton<MagnifyingCamera> {
 public:
  engine::Ref<engine::Camera> camera;

  void ChangeOrthographicSize(float size) {
    if (camera) camera->SetOrthographicSize(size * 0.5F);
  }
  void OnClientControlGained(engine::GameObject& player);
  engine::Ref<engine::Transform> FollowTarget() const { return followTarget_; }

 protected:
  // Listens from the moment it is made: the own player can take control in the frame the
  // match scene is built, before any Start.
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> followTarget_;
  engine::Subscription controlGainedSub_;
};

}  // namespace Vellgard
