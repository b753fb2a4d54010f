/*
 * Sets a sound's spatial blend from its squared x/y distance to the listener, against a range that
 * is read and squared once in Start.
 */
#include "game/effects/spatial_fader.h"

#include <algorithm>

#include "game/effects/client_camera.h"

namespace Vellgard {

void SpatialFader::Start() {
  if (auto camera = ClientCamera::Instance(); camera && camera->MainCamera)
    Listener = camera->MainCamera->transform();
  source_ = GetComponent<engine::AudioSource>();
  if (source_) {
    sqrMinDist_ = source_->minDistance() * source_->minDistance();
    sqrMaxDist_ = source_->maxDistance() * source_->maxDistance();
  }
}

float SpatialFader::BlendFor(float sqrDistance, float sqrMinDist, float sqrMaxDist) {
  // An empty or reversed range would divide by zero or flip the ramp, so it becomes a hard step.
  if (sqrMaxDist <= sqrMinDist) return sqrDistance > sqrMinDist ? 1.0F : 0.0F;
  // With min 2 and max 10, distance 6 gives (36 - 4) / (100 - 4) = 0.33, not 0.5.
  return std::clamp((sqrDistance - sqrMinDist) / (sqrMaxDist - sqrMinDist), 0.0F, 1.0F);
}

void SpatialFader::Fade() {
  if (!source_ || !Listener) return;
  const engine::Vector3 a = source_->transform().position();
  const engine::Vector3 b = Listener->position();
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  source_->SetSpatialBlend(BlendFor(dx * dx + dy * dy, sqrMinDist_, sqrMaxDist_));
}

}  // namespace Vellgard
