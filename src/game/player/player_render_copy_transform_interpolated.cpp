/*
 * Copies a source transform's world position, and if asked its rotation and scale, onto its own
 * object, skipping writes too small to matter.
 */
#include "game/player/player_render_copy_transform_interpolated.h"

#include "base/slog/log.h"
#include "game/player/player_render_bone_transform.h"

namespace Vellgard {

void CopyTransformInterpolated::Follow() {
  if (!rootTransform) {
    Log::Error("Root transform null");
    return;
  }
  engine::Transform& own = transform();
  const engine::Vector3 position = rootTransform->position();
  const bool moved = (position - own.position()).sqrMagnitude() >= kPoseMinSqrDistance;
  if (copyRotation) {
    const engine::Quaternion rotation = rootTransform->rotation();
    // A change of either writes both. PoseDot is 1 for equal rotations and falls as they part, so
    // a value at or below the limit means a real turn.
    if (moved || PoseDot(rotation, own.rotation()) <= kPoseMaxRotationDot) {
      own.SetPosition(position);
      own.SetRotation(rotation);
    }
  } else if (moved) {
    own.SetPosition(position);
  }
  if (copyScale) {
    const engine::Vector3 scale = rootTransform->lossyScale();
    if ((scale - own.localScale()).sqrMagnitude() >= kPoseMinSqrDistance) own.SetLocalScale(scale);
  }
}

}  // namespace Vellgard
