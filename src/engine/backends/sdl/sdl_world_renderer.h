#pragma once

#include "engine/backends/sdl/sdl_lighting.h"
#include "engine/backends/sdl/sdl_post_process.h"
#include "engine/backends/sdl/sdl_renderer.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

// Draws the world through every enabled camera: cameras with a render texture first (so a
// magnifier's picture is fresh when the main view shows it), then the screen cameras by
// depth. A camera with lighting or post-processing draws into a texture of its own first.
class SdlWorldRenderer {
 public:
  explicit SdlWorldRenderer(SdlRenderer& renderer);

  void Render();
  void RenderCamera(Camera& camera);

 private:
  SdlRenderer& renderer_;
  SdlLighting lighting_;
  SdlPostProcess post_;
};

}  // namespace engine::sdl
