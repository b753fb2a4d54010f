#pragma once

#include "engine/quaternion.h"
#include "engine/vector3.h"

namespace engine {

class Transform;

// Two poses captured at fixed steps and the blend between them for a rendered frame, so
// that what the simulation moves 30 times a second looks smooth at any frame rate.
class TransformInterpolation {
 public:
  // (frame time − time of the latest fixed step) / step duration, clamped to [0, 1]; the
  // engine's clocks when not given.
  static float BlendFactor();
  static float BlendFactor(double frameTime, double lastStepTime, float stepDuration);

  // Takes a new latest pose; the one before becomes the previous. The first capture (or the
  // first after Reset) sets both, so nothing blends from a stale pose.
  void Capture(Vector3 position, Quaternion rotation);
  // The transform's world position and rotation.
  void Capture(const Transform& transform);
  void Reset() { captured_ = false; }
  bool captured() const { return captured_; }

  Vector3 Position(float t) const { return Vector3::Lerp(previousPosition_, position_, t); }
  Quaternion Rotation(float t) const { return Quaternion::Slerp(previousRotation_, rotation_, t); }
  // Writes the blended world position and rotation (nothing before the first capture).
  void Apply(Transform& transform, float t) const;

  Vector3 previousPosition() const { return previousPosition_; }
  Vector3 position() const { return position_; }
  Quaternion previousRotation() const { return previousRotation_; }
  Quaternion rotation() const { return rotation_; }

 private:
  Vector3 previousPosition_;
  Vector3 position_;
  Quaternion previousRotation_;
  Quaternion rotation_;
  bool captured_ = false;
};

}  // namespace engine
