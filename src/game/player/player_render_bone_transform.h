#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace Vellgard {

// One captured bone pose: world position and rotation, local scale.
struct BoneTransform {
  engine::Vector3 Pos;
  engine::Quaternion Rot;
  engine::Vector3 Scale{1.0F, 1.0F, 1.0F};
};

// Writes below these differences are skipped, sparing the transform updates of still rigs.
inline constexpr float kPoseMinSqrDistance = 1e-10F;
inline constexpr float kPoseMaxRotationDot = 0.999999F;

inline float PoseDot(engine::Quaternion a, engine::Quaternion b) {
  const float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return d < 0.0F ? -d : d;
}

}  // namespace Vellgard
