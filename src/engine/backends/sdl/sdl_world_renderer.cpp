/*
 * Renders the cameras, those with a target texture before those on screen. RenderCamera draws
 * either straight to the window through a viewport, or into a picture that lighting and then
 * post-processing work on before it is copied to its destination. The constructor registers two
 * generated textures, noise and a light disc.
 */
#include "engine/backends/sdl/sdl_world_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_view.h"
#include "engine/camera.h"
#include "engine/lighting_2d.h"
#include "engine/post_process_volume.h"
#include "engine/renderer.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/transform.h"

namespace engine::sdl {

namespace {

constexpr int kNoiseSize = 128;
constexpr int kLightSize = 128;

// Soft value noise for fog: random lattice values, smoothly blended, tiling.
std::vector<std::uint8_t> FogNoise() {
  constexpr int kCells = 8;
  // The fixed seed gives the same noise on each run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(0.0f, 1.0f);
  float lattice[kCells][kCells];
  for (auto& row : lattice) {
    for (float& v : row) v = value(random);
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kNoiseSize) * kNoiseSize * 4);
  // Lattice points lie 128 / 8 = 16 pixels apart.
  const float step = static_cast<float>(kNoiseSize) / kCells;
  for (int y = 0; y < kNoiseSize; ++y) {
    for (int x = 0; x < kNoiseSize; ++x) {
      const float gx = x / step, gy = y / step;
      const int x0 = static_cast<int>(gx), y0 = static_cast<int>(gy);
      const float tx = gx - x0, ty = gy - y0;
      // Smoothstep flattens the slope at the lattice points, so no creases show between cells. At
      // x = 20, gx is 1.25, tx 0.25 and sx 0.0625 * 2.5 = 0.156.
      const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
      // Wrapping makes the picture tile: at x = 127 the right-hand neighbour is column 8, which
      // reads column 0 again.
      auto at = [&](int i, int j) { return lattice[j % kCells][i % kCells]; };
      const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
      const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
      const float v = top + (bottom - top) * sy;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kNoiseSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(v * 255);
    }
  }
  return rgba;
}

// A light's reach: white, its opacity falling from the centre to nothing at the rim.
std::vector<std::uint8_t> LightFalloff() {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kLightSize) * kLightSize * 4);
  const float half = kLightSize / 2.0f;
  for (int y = 0; y < kLightSize; ++y) {
    for (int x = 0; x < kLightSize; ++x) {
      // Half a pixel is added to measure from pixel centres, which keeps the disc symmetric: x =
      // 63 and x = 64 give -0.0078 and 0.0078.
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      // In the corners the distance exceeds 1, and without the clamp the negative value would not
      // fit the unsigned byte.
      const float falloff = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kLightSize + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(falloff * 255);
    }
  }
  return rgba;
}

// The instance ID keeps cameras from sharing a picture.
std::string TargetName(const Camera& camera, const char* what) {
  return "@camera-" + std::to_string(camera.GetInstanceID()) + "-" + what;
}

}  // namespace

SdlWorldRenderer::SdlWorldRenderer(SdlRenderer& renderer)
    : renderer_(renderer), lighting_(renderer), post_(renderer) {
  renderer_.AddTexture("@noise", {kNoiseSize, kNoiseSize}, FogNoise());
  renderer_.AddTexture("@light", {kLightSize, kLightSize}, LightFalloff());
}

void SdlWorldRenderer::Render() {
  const auto cameras = Camera::allCameras();
  for (Camera* camera : cameras) {
    if (camera->targetTexture() != nullptr) RenderCamera(*camera);
  }
  for (Camera* camera : cameras) {
    if (camera->targetTexture() == nullptr) RenderCamera(*camera);
  }
  renderer_.SetTarget(nullptr);
}

void SdlWorldRenderer::RenderCamera(Camera& camera) {
  const Rect pixels = camera.pixelRect();
  const SizeI size{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
  // A rectangle under one pixel wide or high is cut to zero here and leaves nothing to draw.
  if (size.w <= 0 || size.h <= 0) return;
  const PostProcessProfile* profile = PostProcessVolume::For(camera);
  const bool post = profile != nullptr && profile->AnyActive();
  const bool lit = Lighting2D::darkness() > 0;
  const auto& target = camera.targetTexture();
  SDL_Texture* picture = nullptr;
  if (target != nullptr) {
    picture = renderer_.RenderTarget(target->textureName(), size);
  } else if (post || lit) {
    // Effects need a texture to work on, so a screen camera gets one only when lit or
    // post-processed. Otherwise the picture stays null, which below means drawing straight to the
    // window.
    picture = renderer_.RenderTarget(TargetName(camera, "picture"), size);
  }
  // Screen y runs down; the camera's rectangle has its origin at the bottom left.
  const SDL_Rect onScreen{static_cast<int>(pixels.x),
                          Screen::height() - static_cast<int>(pixels.y + pixels.height), size.w, size.h};
  renderer_.SetTarget(picture);
  // Only direct drawing needs the offset; a picture is filled from its own corner and placed when
  // copied. With a screen height of 960, a camera rectangle at y 100 and 200 high starts at 960 -
  // 300 = 660.
  if (picture == nullptr) SDL_RenderSetViewport(renderer_.handle(), &onScreen);
  if (camera.clearFlags() == Camera::ClearFlags::SolidColor) {
    const Color bg = camera.backgroundColor();
    renderer_.Clear({bg.R8(), bg.G8(), bg.B8(), bg.A8()});
  }
  const Vector3 eye = camera.transform().position();
  {
    SdlView view(renderer_, {eye.x, eye.y}, camera.orthographicSize(),
                 {static_cast<float>(size.w), static_cast<float>(size.h)});
    view.SetTime(static_cast<float>(Time::time()));
    for (Renderer* r : camera.VisibleRenderers()) r->Draw(view);
    // Batched geometry has to reach the picture before lighting is applied over it.
    view.Flush();
    if (picture != nullptr && lit) lighting_.Apply(picture, view, camera.cullingMask());
  }
  SDL_Texture* result = picture;
  if (picture != nullptr && post) result = post_.Apply(picture, size, *profile);
  if (target != nullptr) {
    // Post-processing may hand back another texture, but users of the camera's target look at the
    // picture, so the result is copied back into it.
    if (result != picture) {
      renderer_.SetTarget(picture);
      // Without blending the copy replaces the pixels, alpha included, instead of mixing with what
      // is there. Blending is switched back on afterwards because the texture outlives this call.
      SDL_SetTextureBlendMode(result, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_.handle(), result, nullptr, nullptr);
      SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
    }
    return;
  }
  renderer_.SetTarget(nullptr);
  if (picture == nullptr) {
    // A null rectangle restores the full viewport, so the next camera is not confined to this
    // one's area.
    SDL_RenderSetViewport(renderer_.handle(), nullptr);
    return;
  }
  SDL_SetTextureBlendMode(result, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_.handle(), result, nullptr, &onScreen);
  SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
}

}  // namespace engine::sdl
