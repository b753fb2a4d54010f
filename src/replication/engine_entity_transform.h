#pragma once

#include "engine/behaviour.h"
#include "engine/transform_interpolation.h"
#include "replication/network_transform.h"

namespace replication {

// Moves an entity's scene object to its replicated position smoothly: each received
// position is one server frame's, and every rendered frame the object stands between the
// last two, by the time since the latest arrived over the frame duration (clamped, so with
// no news it stands at the latest).
class EngineEntityTransform : public engine::Behaviour {
 public:
  // Receives the positions of `transform` from now on.
  void Bind(NetworkTransform& transform);
  // Seconds between server frames; the engine's fixed step unless set.
  void SetFrameDuration(float seconds) { frameDuration_ = seconds; }
  // Stands at the next received position without blending from the last (a reused object).
  void ResetFirstFrame() { poses_.Reset(); }

  // The layer, for each new position.
  void Received(Vector3 position);

 protected:
  void LateUpdate() override;

 private:
  engine::TransformInterpolation poses_;
  double receivedAt_ = 0;
  float frameDuration_ = 0;
};

}  // namespace replication
