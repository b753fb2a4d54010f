#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/vector2.h"

namespace Vellgard {

// One cubic curve of the ship, by its four control points.
class Route final : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::Transform>, 4> controlPoints;
  engine::Vector2 gizmosPosition;

  const std::array<engine::Ref<engine::Transform>, 4>& Points() const { return controlPoints; }
};

}  // namespace Vellgard
