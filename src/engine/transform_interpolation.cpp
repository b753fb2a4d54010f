/*
 * Shifts each newly captured pose into a pair and writes a blend of the two to a transform in
 * world space. The shown pose therefore trails the latest step by up to one step.
 */
#include "engine/transform_interpolation.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/transform.h"

namespace engine {

float TransformInterpolation::BlendFactor() {
  return BlendFactor(Time::timeAsDouble(), Time::fixedTime(), Time::fixedDeltaTime());
}

float TransformInterpolation::BlendFactor(double frameTime, double lastStepTime, float stepDuration) {
  // The negated test also catches NaN; 1 selects the latest pose.
  if (!(stepDuration > 0)) return 1;
  // A frame at 1.01 after a step at 1.0, with steps of 0.04, gives 0.25.
  return static_cast<float>(std::clamp((frameTime - lastStepTime) / stepDuration, 0.0, 1.0));
}

void TransformInterpolation::Capture(Vector3 position, Quaternion rotation) {
  // The old latest pose must be saved before it is overwritten below.
  previousPosition_ = captured_ ? position_ : position;
  previousRotation_ = captured_ ? rotation_ : rotation;
  position_ = position;
  rotation_ = rotation;
  captured_ = true;
}

void TransformInterpolation::Capture(const Transform& transform) {
  Capture(transform.position(), transform.rotation());
}

void TransformInterpolation::Apply(Transform& transform, float t) const {
  if (!captured_) return;
  transform.SetPosition(Position(t));
  transform.SetRotation(Rotation(t));
}

}  // namespace engine
