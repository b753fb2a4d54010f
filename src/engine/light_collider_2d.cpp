/*
 * Registers colliders while they are enabled and turns their shape into a world-space polygon.
 */
#include "engine/light_collider_2d.h"

#include <cmath>

#include "engine/detail/enabled_registry.h"
#include "engine/transform.h"

namespace engine {

using LightColliders = detail::EnabledRegistry<LightCollider2D>;

std::vector<Vector2> LightCollider2D::WorldOutline() const {
  std::vector<Vector2> local;
  if (shape == Shape::Box) {
    // Half the size on each side makes `offset` the centre: size 1 by 1 at offset 0 runs from -0.5
    // to 0.5. Corners go counterclockwise from the lower left.
    const Vector2 h = size * 0.5f;
    local = {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
             offset + Vector2{-h.x, h.y}};
  } else {
    // Points sit on the circle 30 degrees apart, so the polygon's edges run slightly inside it.
    constexpr int kSides = 12;
    for (int i = 0; i < kSides; ++i) {
      const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kSides;
      local.push_back(offset + Vector2{std::cos(a) * radius, std::sin(a) * radius});
    }
  }
  std::vector<Vector2> world;
  world.reserve(local.size());
  for (const Vector2& p : local) {
    const Vector3 w = transform().TransformPoint(p);
    world.push_back({w.x, w.y});
  }
  return world;
}

std::vector<LightCollider2D*> LightCollider2D::Active() { return LightColliders::Live(); }
void LightCollider2D::OnEnable() { LightColliders::Add(this); }
void LightCollider2D::OnDisable() { LightColliders::Remove(this); }

}  // namespace engine
