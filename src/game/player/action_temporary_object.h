#pragma once

#include "engine/quaternion.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector3.h"

namespace Vellgard {

// The scene objects a running action owns: one the simulation moves in fixed frames and,
// optionally, one drawn in between.
struct ActionTemporaryObject {
  bool Enabled = false;
  engine::Ref<engine::Transform> SimulationSourceT;
  engine::Ref<engine::Transform> SimulationT;
  engine::Ref<engine::Transform> RenderT;
  engine::Vector3 LocalShift;
  engine::Vector3 StartingPosition;
  engine::Vector3 StartingForward;
  engine::Vector3 Position;
  engine::Quaternion Rotation;
  engine::Vector3 PreviousPosition;
  engine::Quaternion PreviousRotation;
};

}  // namespace Vellgard
