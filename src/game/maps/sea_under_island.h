#pragma once

#include "engine/behaviour.h"
#include "engine/circle_collider_2d.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/sprite_renderer.h"

namespace Vellgard {

// Leaves the sea undrawn while the main camera sees only the island above it: the sea is a
// full-screen picture that the island covers, and in software every such layer costs a
// whole screen of pixels.
class SeaUnderIsland final : public engine::Behaviour {
 public:
  // The share of the island's radius its ground picture covers for certain.
  static constexpr float kCoveredShare = 0.9F;

  engine::Ref<engine::SpriteRenderer> sea;
  engine::Ref<engine::CircleCollider2D> island;

  // Whether a view of half-extents (halfWidth, halfHeight) around `eye` lies inside the disc.
  static bool Covered(engine::Vector2 eye, float halfWidth, float halfHeight, engine::Vector2 centre,
                      float radius);

 protected:
  void LateUpdate() override;
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(sea);
    map.Remap(island);
  }
};

}  // namespace Vellgard
