#pragma once

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Vellgard {

// Blends a sound from flat (near the camera) to fully spatial (far away).
class SpatialFader final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Listener;

  // t = (d^2 - min^2) / (max^2 - min^2) as a spatial blend in [0, 1].
  static float BlendFor(float sqrDistance, float sqrMinDist, float sqrMaxDist);
  void Fade();

 protected:
  void Start() override;
  void Update() override { Fade(); }

 private:
  engine::Ref<engine::AudioSource> source_;
  float sqrMinDist_ = 0.0F;
  float sqrMaxDist_ = 0.0F;
};

}  // namespace Vellgard
