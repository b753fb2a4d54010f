#pragma once

#include <optional>

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/post_process_volume.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector3.h"
#include "game/game_settings/content_enums.h"
#include "game/system/singleton.h"

namespace Vellgard {

// The match's orthographic camera: follows the controlled player's render rig, sizes itself
// to the player's growth, zooms out to fixed views for the hazards, and switches screen
// effects on while the player is drunk or high.
class ClientCamera final : public Singleton<ClientCamera> {
 public:
  static constexpr float TINT_MAX_VALUE = 100.0F;
  static constexpr float TINT_SPEED = 400.0F;
  static constexpr float TINT_STOP = 1.0F;

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::PostProcessVolume> volume;
  bool followDisabled = false;
  engine::Ref<engine::Camera> MainCamera;

  float OrtographicSize() const { return orthographicSize_; }
  bool ZoomOutActive() const { return zoomOutActive_; }
  bool IsDrunk() const { return isDrunk_; }
  bool IsMushroomHigh() const { return isMushroomHigh_; }
  float TintValue() const { return tintValue_; }
  engine::Ref<engine::Transform> FollowTarget() const { return followTarget_; }

  void OnClientControlGained(engine::GameObject& player);
  void ChangeOrthographicSize(float size);
  void EnableZoomOut(bool on, engine::Vector3 position, float size);
  void OnVisualEffectEnabled(STATUS_EFFECT_ID effect);
  void OnVisualEffectDisabled(STATUS_EFFECT_ID effect);
  void EnableDrunkEffect(bool on);
  void EnableMushroomEffect(bool on);
  void DisableCamera();
  // The follow and tint of one frame.
  void Follow(float frameTime);

 protected:
  // Listens from the moment it is made: the own player can take control in the frame the
  // match scene is built, before any Start.
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  struct ZoomOut {
    engine::Vector3 position;
    float size;
  };
  void ApplyZoomOut(const ZoomOut& zoom);
  void AdvanceTint(float frameTime);
  engine::PostProcessProfile* Profile() const;

  engine::Ref<engine::Transform> followTarget_;
  engine::Ref<engine::GameObject> clientController_;
  engine::Ref<engine::Transform> myTransform_;
  float tintValue_ = -TINT_MAX_VALUE;
  float tintTimer_ = TINT_STOP;
  bool tintDirection_ = true;
  bool isMushroomHigh_ = false;
  bool isDrunk_ = false;
  float orthographicSize_ = 10.0F;
  bool zoomOutActive_ = false;
  // A zoom-out asked for before control was gained waits for the camera's transform.
  std::optional<ZoomOut> pendingZoomOut_;
  bool hasEffects_ = false;
  engine::Subscription controlGainedSub_;
};

}  // namespace Vellgard
