#pragma once

#include <cstdint>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/render_view.h"

namespace engine {
class Light2D;
}

namespace engine::sdl {

// The 2D lighting pass: a light map (the darkness, brightened by each light and shadowed
// by the light colliders) multiplied over a camera's picture.
class SdlLighting {
 public:
  explicit SdlLighting(SdlRenderer& renderer) : renderer_(renderer) {}

  // Lights `scene` (the camera's picture, `view` its mapping); nothing while darkness is 0.
  void Apply(SDL_Texture* scene, const RenderView& view, std::uint32_t cullingMask);

 private:
  void DrawLight(const Light2D& light, const RenderView& view, RenderView::Blend blend);
  void DrawShadows(const Light2D& light, const RenderView& view);

  SdlRenderer& renderer_;
};

}  // namespace engine::sdl
