#pragma once

namespace replication {

// Plain position and rotation values as they travel; the engine's own types convert at
// the binding.
struct Vector3 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Quaternion {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  float w = 1.0F;
  friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace replication
