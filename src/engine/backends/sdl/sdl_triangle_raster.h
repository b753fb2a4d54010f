#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine::sdl {

// SDL's software renderer fills every triangle through a generic per-pixel blit (plain colours
// through a scratch surface and a second blit), so the turned sprites of a full match cost most
// of the frame. This fills them straight into the surface the renderer draws on with the
// renderer's own integer arithmetic: corners cut to whole pixels, the top-left fill rule, the
// nearest texel, the same tint and blend, so the pixels stay the same. What it cannot draw that
// way (into a render target, on a scaled renderer, in another pixel format) it leaves to SDL.
class SdlTriangleRaster {
 public:
  // `offscreen`: the surface of a renderer made for one; null for a window's software renderer.
  SdlTriangleRaster(SDL_Renderer* renderer, SDL_Surface* offscreen);

  // Blends the triangles `indices` (three corners each) of `points` over what is drawn,
  // textured with `picture` (the texture's pixels; null: plain colours). False, having drawn
  // nothing, where SDL has to draw them.
  bool DrawBlended(SDL_Surface* picture, const std::vector<SDL_Vertex>& points,
                   const std::vector<int>& indices);

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* offscreen_;
};

}  // namespace engine::sdl
