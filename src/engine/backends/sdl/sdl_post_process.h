#pragma once

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/post_process_profile.h"

namespace engine::sdl {

// A camera's post-processing through render targets: bloom as down- and up-sampled
// additive copies, chromatic aberration as offset channel copies, lens distortion as a
// warped mesh, colour-grading tint and vignette as vertex-coloured overlays.
class SdlPostProcess {
 public:
  explicit SdlPostProcess(SdlRenderer& renderer) : renderer_(renderer) {}

  // Applies the active effects to `scene`; returns the texture holding the result
  // (`scene` itself or a work texture).
  SDL_Texture* Apply(SDL_Texture* scene, SizeI size, const PostProcessProfile& profile);

 private:
  void DrawBloom(SDL_Texture* scene, SizeI size, const Bloom& bloom);
  SDL_Texture* DrawAberration(SDL_Texture* scene, SizeI size, const ChromaticAberration& effect);
  SDL_Texture* DrawLensDistortion(SDL_Texture* scene, SizeI size, const LensDistortion& effect);
  void DrawTint(SizeI size, const ColorGrading& grading);
  void DrawVignette(SizeI size, const Vignette& vignette);
  // The work texture that is not `current`.
  SDL_Texture* Other(SDL_Texture* current, SDL_Texture* scene, SizeI size);

  SdlRenderer& renderer_;
};

}  // namespace engine::sdl
