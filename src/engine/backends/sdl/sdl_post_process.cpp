/*
 * Runs a camera's picture through a fixed chain of effects. Bloom adds light to the picture in
 * place; aberration and lens distortion hand back the texture that holds their result, which the
 * next step takes as its input; tint and vignette are then painted over whatever came out last.
 * Work textures are asked from the renderer by a name that includes the picture's size. Drawing
 * goes to the currently bound target, so the steps depend on the target being set first.
 */
#include "engine/backends/sdl/sdl_post_process.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::sdl {

namespace {

// Cells per side of the warp mesh: 17 x 17 vertices and 512 triangles.
constexpr int kLensGrid = 16;

// Work textures are kept per size, so cameras of different sizes do not remake them.
std::string SizedName(const char* what, SizeI size) {
  // RenderTarget remakes a texture whose name is asked for at another size, so the size goes into
  // the name, as in "@post-640x360".
  return std::string(what) + "-" + std::to_string(size.w) + "x" + std::to_string(size.h);
}

Vertex Corner(float x, float y, Color c) { return {{x, y}, c, {}}; }

// Colour, alpha and blend mode stay on an SDL texture after the copy, so they are put back to
// neutral for whoever draws it next. A null `dest` stretches the texture over the whole target.
void Copy(SdlRenderer& r, SDL_Texture* texture, const SDL_Rect* dest, SDL_BlendMode mode, Rgba mod) {
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  SDL_RenderCopy(r.handle(), texture, nullptr, dest);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace

SDL_Texture* SdlPostProcess::Other(SDL_Texture* current, SDL_Texture* scene, SizeI size) {
  SDL_Texture* a = renderer_.RenderTarget(SizedName("@post", size), size);
  return current == a ? scene : a;
}

SDL_Texture* SdlPostProcess::Apply(SDL_Texture* scene, SizeI size, const PostProcessProfile& profile) {
  SDL_Texture* current = scene;
  renderer_.SetTarget(current);
  if (profile.bloom.active) DrawBloom(current, size, profile.bloom);
  if (profile.chromaticAberration.active)
    current = DrawAberration(current, size, profile.chromaticAberration);
  if (profile.lensDistortion.active && profile.lensDistortion.intensity != 0)
    current = DrawLensDistortion(current, size, profile.lensDistortion);
  // Tint and vignette take no texture and draw on the bound target, so the final picture is bound
  // first.
  renderer_.SetTarget(current);
  if (profile.colorGrading.active) DrawTint(size, profile.colorGrading);
  if (profile.vignette.active) DrawVignette(size, profile.vignette);
  return current;
}

void SdlPostProcess::DrawBloom(SDL_Texture* scene, SizeI size, const Bloom& bloom) {
  // The threshold dims the whole glow instead of selecting pixels: intensity 2 with threshold 0.75
  // gives strength 0.5, which becomes an alpha of 63 below. From strength 2 on the alpha stays at
  // 255.
  const float strength =
      std::clamp(bloom.intensity, 0.0f, 10.0f) * (1 - std::clamp(bloom.threshold, 0.0f, 1.0f));
  if (strength <= 0) return;
  // Two smaller copies, smoothed by the scaling; added back they spread light around
  // bright parts.
  SDL_Texture* quarter =
      renderer_.RenderTarget(SizedName("@bloom-4", size), {std::max(1, size.w / 4), std::max(1, size.h / 4)});
  // At least one pixel each way: a picture 10 pixels wide would otherwise ask for a width of 0.
  SDL_Texture* sixteenth = renderer_.RenderTarget(SizedName("@bloom-16", size),
                                                  {std::max(1, size.w / 16), std::max(1, size.h / 16)});
  // Leaves before any target change, so the scene is still the target.
  if (quarter == nullptr || sixteenth == nullptr) return;
  renderer_.SetTarget(quarter);
  Copy(renderer_, scene, nullptr, SDL_BLENDMODE_NONE, {255, 255, 255, 255});
  renderer_.SetTarget(sixteenth);
  Copy(renderer_, quarter, nullptr, SDL_BLENDMODE_NONE, {255, 255, 255, 255});
  renderer_.SetTarget(scene);
  const auto alpha = static_cast<std::uint8_t>(std::clamp(strength * 0.5f, 0.0f, 1.0f) * 255);
  Copy(renderer_, quarter, nullptr, SDL_BLENDMODE_ADD, {255, 255, 255, alpha});
  Copy(renderer_, sixteenth, nullptr, SDL_BLENDMODE_ADD, {255, 255, 255, alpha});
}

SDL_Texture* SdlPostProcess::DrawAberration(SDL_Texture* scene, SizeI size,
                                            const ChromaticAberration& effect) {
  // At most one hundredth of the width: intensity 1 on 1920 pixels shifts by 19. Small pictures
  // may round to 0 and skip the effect.
  const int shift = static_cast<int>(std::lround(std::clamp(effect.intensity, 0.0f, 1.0f) * 0.01f * size.w));
  if (shift == 0) return scene;
  SDL_Texture* out = Other(scene, scene, size);
  if (out == nullptr) return scene;
  renderer_.SetTarget(out);
  // The three copies below are added up, each bringing one channel, so they must start from black.
  // Strips that a shifted copy leaves uncovered simply lack that channel.
  renderer_.Clear({0, 0, 0, 255});
  const SDL_Rect left{-shift, 0, size.w, size.h};
  const SDL_Rect middle{0, 0, size.w, size.h};
  const SDL_Rect right{shift, 0, size.w, size.h};
  Copy(renderer_, scene, &left, SDL_BLENDMODE_ADD, {255, 0, 0, 255});
  Copy(renderer_, scene, &middle, SDL_BLENDMODE_ADD, {0, 255, 0, 255});
  Copy(renderer_, scene, &right, SDL_BLENDMODE_ADD, {0, 0, 255, 255});
  return out;
}

SDL_Texture* SdlPostProcess::DrawLensDistortion(SDL_Texture* scene, SizeI size,
                                                const LensDistortion& effect) {
  SDL_Texture* out = Other(scene, scene, size);
  if (out == nullptr) return scene;
  renderer_.SetTarget(out);
  renderer_.Clear({0, 0, 0, 255});
  // A grid whose picture coordinates are pushed out (barrel) or pulled in with the
  // square of the distance from the centre.
  const float k = -std::clamp(effect.intensity, -100.0f, 100.0f) / 100.0f * 0.3f;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  for (int j = 0; j <= kLensGrid; ++j) {
    for (int i = 0; i <= kLensGrid; ++i) {
      const float fx = static_cast<float>(i) / kLensGrid;
      const float fy = static_cast<float>(j) / kLensGrid;
      const float dx = fx - 0.5f, dy = fy - 0.5f;
      // The squared distance times 4 is 1 at the middle of an edge and 2 in a corner. At intensity
      // 100, k is -0.3, so a corner's scale is 0.4 and the top left vertex reads the picture at
      // 0.3, 0.3.
      const float scale = 1 + k * (dx * dx + dy * dy) * 4;
      const Vector2 uv{std::clamp(0.5f + dx * scale, 0.0f, 1.0f), std::clamp(0.5f + dy * scale, 0.0f, 1.0f)};
      vertices.push_back({{fx * size.w, fy * size.h}, Color::White(), uv});
      if (i > 0 && j > 0) {
        // A cell is emitted at its bottom right vertex, once its other three exist: the first cell
        // has d = 18, c = 17, b = 1 and a = 0.
        const int d = j * (kLensGrid + 1) + i;
        const int c = d - 1, b = d - (kLensGrid + 1), a = b - 1;
        indices.insert(indices.end(), {a, b, d, a, d, c});
      }
    }
  }
  renderer_.DrawGeometry(scene, vertices, indices, RenderView::Blend::Normal);
  return out;
}

void SdlPostProcess::DrawTint(SizeI size, const ColorGrading& grading) {
  const float t = std::clamp(grading.tint, -100.0f, 100.0f) / 100.0f;
  if (t == 0) return;
  // Multiplies the picture: toward magenta takes green away, toward green red and blue.
  const Color mod = t > 0 ? Color{1, 1 - 0.6f * t, 1, 1} : Color{1 + 0.6f * t, 1, 1 + 0.6f * t, 1};
  const auto w = static_cast<float>(size.w), h = static_cast<float>(size.h);
  // At tint 50 the factor is 0.7 for green and 1 for red and blue.
  const std::vector<Vertex> vertices{Corner(0, 0, mod), Corner(w, 0, mod), Corner(w, h, mod),
                                     Corner(0, h, mod)};
  renderer_.DrawGeometry(nullptr, vertices, {0, 1, 2, 0, 2, 3}, RenderView::Blend::Multiply);
}

void SdlPostProcess::DrawVignette(SizeI size, const Vignette& vignette) {
  const float intensity = std::clamp(vignette.intensity, 0.0f, 1.0f);
  if (intensity <= 0) return;
  const auto w = static_cast<float>(size.w), h = static_cast<float>(size.h);
  // The lower limit keeps the fade from becoming a hard edge. At smoothness 1 the inset is half
  // the shorter side, so the inner rectangle shrinks to a line.
  const float inset = std::clamp(vignette.smoothness, 0.05f, 1.0f) * 0.5f * std::min(w, h);
  const Color edge = vignette.color.WithAlpha(intensity);
  // The same colour with no alpha, so the blend across the frame changes only its strength, not
  // its hue.
  const Color clear = vignette.color.WithAlpha(0);
  // A frame from the edges (dark) to an inner rectangle (clear).
  const std::vector<Vertex> vertices{Corner(0, 0, edge),
                                     Corner(w, 0, edge),
                                     Corner(w, h, edge),
                                     Corner(0, h, edge),
                                     Corner(inset, inset, clear),
                                     Corner(w - inset, inset, clear),
                                     Corner(w - inset, h - inset, clear),
                                     Corner(inset, h - inset, clear)};
  std::vector<int> indices;
  for (int i = 0; i < 4; ++i) {
    // Wraps round, so the fourth side joins corner 3 to corner 0. Nothing is drawn inside the
    // inner rectangle.
    const int j = (i + 1) % 4;
    indices.insert(indices.end(), {i, j, 4 + j, i, 4 + j, 4 + i});
  }
  renderer_.DrawGeometry(nullptr, vertices, indices, RenderView::Blend::Normal);
}

}  // namespace engine::sdl
