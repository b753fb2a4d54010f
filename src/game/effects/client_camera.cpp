/*
 * Moves the camera with the controlled player and applies its zoom and screen effects. Gaining
 * control supplies the follow target; until then Follow does nothing and a zoom-out is only
 * remembered. After that LateUpdate drives Follow, which places the camera and advances the
 * mushroom tint. The normal size is kept in orthographicSize_ even during a zoom-out, so that it
 * can be restored.
 */
#include "game/effects/client_camera.h"

#include <cmath>

#include "engine/time.h"
#include "game/effects/listen_for_client_control.h"
#include "game/effects/magnifying_camera.h"
#include "game/effects/render_rig_root.h"
#include "game/services/i_loading_overlay.h"

namespace Vellgard {

void ClientCamera::Awake() {
  Singleton<ClientCamera>::Awake();
  controlGainedSub_ = ListenForClientControl(*this);
}

void ClientCamera::Start() {
  // The camera's own size replaces the default of 10 and becomes the size to return to after a
  // zoom-out.
  if (MainCamera) orthographicSize_ = MainCamera->orthographicSize();
  // Control may already have been gained before Start; the content then has to stay on.
  if (content && clientController_ == nullptr) content->SetActive(false);
}

void ClientCamera::OnClientControlGained(engine::GameObject& player) {
  clientController_ = player;
  myTransform_ = transform();
  followTarget_ = RenderRigRoot(player);
  if (content) content->SetActive(true);
  hasEffects_ = Profile() != nullptr;
  // The effects begin switched off, whatever state the profile was left in.
  if (engine::PostProcessProfile* profile = Profile()) {
    profile->colorGrading.active = false;
    profile->chromaticAberration.active = false;
    profile->bloom.active = false;
    profile->lensDistortion.active = false;
  }
  LoadingOverlay::Get().Show("Spawning player", "", nullptr);
  // Has to come after myTransform_ is set, because ApplyZoomOut moves the camera only through it.
  if (pendingZoomOut_) {
    ApplyZoomOut(*pendingZoomOut_);
    pendingZoomOut_.reset();
  }
}

// During a zoom-out the new size is only remembered. If it goes from 10 to 12 then, the main
// camera keeps the zoomed size and EnableZoomOut(false) sets it to 12. The magnifier follows at
// once in either case.
void ClientCamera::ChangeOrthographicSize(float size) {
  if (size == orthographicSize_) return;
  orthographicSize_ = size;
  if (!zoomOutActive_ && MainCamera) MainCamera->SetOrthographicSize(size);
  if (auto magnifier = MagnifyingCamera::Instance()) magnifier->ChangeOrthographicSize(size);
}

void ClientCamera::EnableZoomOut(bool on, engine::Vector3 position, float size) {
  // Set even when the zoom has to wait, so Follow does not move the camera once control is gained.
  zoomOutActive_ = on;
  if (!on) {
    pendingZoomOut_.reset();
    // Only the size is restored here; the next Follow brings the position back to the player.
    if (MainCamera) MainCamera->SetOrthographicSize(orthographicSize_);
    return;
  }
  if (!myTransform_) {
    pendingZoomOut_ = ZoomOut{position, size};
    return;
  }
  ApplyZoomOut({position, size});
}

void ClientCamera::ApplyZoomOut(const ZoomOut& zoom) {
  if (MainCamera) MainCamera->SetOrthographicSize(zoom.size);
  if (myTransform_) myTransform_->SetPosition(zoom.position);
}

void ClientCamera::OnVisualEffectEnabled(STATUS_EFFECT_ID effect) {
  if (effect == STATUS_EFFECT_ID::Drunk) EnableDrunkEffect(true);
  if (effect == STATUS_EFFECT_ID::MushroomHigh) EnableMushroomEffect(true);
}

void ClientCamera::OnVisualEffectDisabled(STATUS_EFFECT_ID effect) {
  if (effect == STATUS_EFFECT_ID::Drunk) EnableDrunkEffect(false);
  if (effect == STATUS_EFFECT_ID::MushroomHigh) EnableMushroomEffect(false);
}

void ClientCamera::EnableDrunkEffect(bool on) {
  isDrunk_ = on;
  if (engine::PostProcessProfile* profile = Profile()) {
    profile->chromaticAberration.intensity = 1.0F;
    profile->chromaticAberration.active = on;
    profile->bloom.active = on;
  }
}

void ClientCamera::EnableMushroomEffect(bool on) {
  isMushroomHigh_ = on;
  if (engine::PostProcessProfile* profile = Profile()) {
    profile->colorGrading.active = on;
    profile->lensDistortion.intensity = -30.0F;
    profile->lensDistortion.active = on;
  }
}

void ClientCamera::DisableCamera() {
  if (content) content->SetActive(false);
}

void ClientCamera::LateUpdate() { Follow(engine::Time::deltaTime()); }

void ClientCamera::Follow(float frameTime) {
  // These conditions stop the tint as well as the movement, so its swing pauses during a zoom-out.
  if (followDisabled || !followTarget_ || zoomOutActive_) return;
  const engine::Vector3 target = followTarget_->position();
  transform().SetPosition({target.x, target.y, 0.0F});
  if (isMushroomHigh_ && hasEffects_) AdvanceTint(frameTime);
}

// Swings the tint between -100 and 100 with a pause of one second at each end. At 400 per second a
// full crossing takes half a second; with frames of 0.01 s it moves by 4, from -100 to -96 and so
// on.
void ClientCamera::AdvanceTint(float frameTime) {
  const float sign = tintDirection_ ? 1.0F : -1.0F;
  if (std::fabs(tintValue_) != TINT_MAX_VALUE) {
    tintValue_ += sign * TINT_SPEED * frameTime;
    if (std::fabs(tintValue_) >= TINT_MAX_VALUE) {
      tintTimer_ = TINT_STOP;
      // Overshoot is cut to exactly the limit, because the test above recognises the pause by
      // exact equality.
      tintValue_ = sign * TINT_MAX_VALUE;
    }
  } else if (tintTimer_ <= 0.0F) {
    tintDirection_ = !tintDirection_;
    tintValue_ += (tintDirection_ ? 1.0F : -1.0F) * TINT_SPEED * frameTime;
  } else {
    tintTimer_ -= frameTime;
  }
  if (engine::PostProcessProfile* profile = Profile()) profile->colorGrading.tint = tintValue_;
}

// Null without a volume or a profile. The effect switches check for this, so their flags change
// even when there is nothing to draw.
engine::PostProcessProfile* ClientCamera::Profile() const {
  return volume ? volume->sharedProfile().get() : nullptr;
}

}  // namespace Vellgard
