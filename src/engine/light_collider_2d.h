#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/vector2.h"

namespace engine {

// Something lights do not pass: a circle or a box (turned with its object) that casts a
// shadow away from each light that reaches it.
class LightCollider2D : public Behaviour {
 public:
  enum class Shape { Circle, Box };
  Shape shape = Shape::Circle;
  // Local units, before the object's scale.
  float radius = 0.5f;
  Vector2 size{1, 1};
  Vector2 offset;

  // The outline in world units: the box corners, or a polygon around the circle.
  std::vector<Vector2> WorldOutline() const;

  // Enabled colliders on active objects.
  static std::vector<LightCollider2D*> Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
