#pragma once

#include "engine/ref.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"

namespace Vellgard {

// One oar of the ship and where it is in its stroke.
struct Oar {
  engine::Ref<engine::Transform> Transform;
  engine::Ref<engine::SpriteRenderer> Renderer;
  bool Returning = false;
};

}  // namespace Vellgard
