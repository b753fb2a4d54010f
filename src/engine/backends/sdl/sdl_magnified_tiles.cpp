#include "engine/backends/sdl/sdl_magnified_tiles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine::sdl {

namespace {
// Enough for the view's tiles of two pictures at two zooms (a second camera, a zoom change)
// on a large window; a single copy may take half of it.
constexpr std::size_t kCacheBytes = 48u << 20;
constexpr int kOne = 128;

// How the renderer's linear scaling maps a row (or column) of `pixels` output pixels onto
// `texels` texels: the texel position of pixel p is start + p * step in 16.16 fixed point,
// the centre of the first pixel falling half a step in.
struct Axis {
  std::int64_t start, step;
  int texels;

  Axis(int texelCount, int pixels) : texels(texelCount) {
    step = (std::int64_t{texelCount} << 16) / pixels;
    start = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
  }
  // The first of the two texels pixel p blends and the weight of the second, out of kOne.
  // Before the first texel's centre and past the last one's, the end texel stands alone.
  void At(int p, int& texel, int& weight) const {
    const std::int64_t at = start + p * step;
    if (at < 0) {
      texel = 0, weight = 0;
    } else if ((at >> 16) > texels - 2) {
      texel = texels - 2, weight = kOne;
    } else {
      texel = static_cast<int>(at >> 16), weight = static_cast<int>((at >> 9) & (kOne - 1));
    }
  }
};

// A length in pixels within float noise of a whole number counts as that number, so that a
// camera's motion does not toggle the magnified size between two neighbours.
int WholePixels(float length) {
  const float nearest = std::round(length);
  if (std::abs(length - nearest) <= 1e-3f + 1e-6f * std::abs(length)) return static_cast<int>(nearest);
  return static_cast<int>(length);
}

bool WholeTexel(float t, int& whole) {
  whole = static_cast<int>(std::lround(t));
  return std::abs(t - static_cast<float>(whole)) < 1e-3f;
}

// Pixels whose four bytes are four channels, so the scaling can treat them alike.
bool ByteChannels(std::uint32_t format) {
  return SDL_BYTESPERPIXEL(format) == 4 && (SDL_PIXELTYPE(format) == SDL_PIXELTYPE_ARRAYU8 ||
                                            (SDL_PIXELTYPE(format) == SDL_PIXELTYPE_PACKED32 &&
                                             SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888));
}
}  // namespace

struct SdlMagnifiedTiles::Key {
  SDL_Texture* texture;
  SDL_Rect texels;
  // The whole magnified picture's size, and the tile's column and row in it.
  int w, h, column, row;
  // The format opaque tiles are kept in for copies that may go unblended (0: none).
  std::uint32_t opaqueFormat;

  bool operator==(const Key& o) const {
    return texture == o.texture && SDL_RectEquals(&texels, &o.texels) && w == o.w && h == o.h &&
           column == o.column && row == o.row && opaqueFormat == o.opaqueFormat;
  }
  int TileWidth() const { return std::min(kTileSize, w - column * kTileSize); }
  int TileHeight() const { return std::min(kTileSize, h - row * kTileSize); }
  std::size_t Bytes() const { return static_cast<std::size_t>(TileWidth()) * TileHeight() * 4; }
};

struct SdlMagnifiedTiles::Tile {
  Key key;
  SDL_Texture* texture;
  bool opaque;
};

SdlMagnifiedTiles::SdlMagnifiedTiles(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlMagnifiedTiles::~SdlMagnifiedTiles() {
  for (Tile& tile : tiles_) SDL_DestroyTexture(tile.texture);
}

bool SdlMagnifiedTiles::Copy(SDL_Texture* texture, SDL_Surface* pixels, const SDL_FRect& texels,
                             const SDL_FRect& dest, int blend, const SDL_Color& tint,
                             std::uint32_t outputFormat) {
  // Beyond this, float positions no longer hold whole pixels.
  constexpr float kFar = 1 << 24;
  if (pixels == nullptr || !ByteChannels(pixels->format->format) || !(std::abs(dest.x) < kFar) ||
      !(std::abs(dest.y) < kFar) || !(dest.w < kFar) || !(dest.h < kFar))
    return false;
  SDL_Rect src{};
  int right = 0, bottom = 0;
  if (!WholeTexel(texels.x, src.x) || !WholeTexel(texels.y, src.y) ||
      !WholeTexel(texels.x + texels.w, right) || !WholeTexel(texels.y + texels.h, bottom))
    return false;
  src.w = right - src.x, src.h = bottom - src.y;
  if (src.x < 0 || src.y < 0 || src.w < 2 || src.h < 2 || right > pixels->w || bottom > pixels->h)
    return false;

  std::uint32_t output = outputFormat;
  int outW = 0, outH = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, &output, nullptr, &outW, &outH);
  } else {
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  }
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  // Whole pixels as the renderer takes them, relative to the viewport.
  const int x = static_cast<int>(dest.x), y = static_cast<int>(dest.y);
  const int w = WholePixels(dest.w), h = WholePixels(dest.h);
  const int left = viewport.x + x, top = viewport.y + y;
  const bool crosses = left < 0 || top < 0 || left + w > outW || top + h > outH;
  if (w <= src.w || h <= src.h || static_cast<long>(w) * h * 4 <= static_cast<long>(outW) * outH || !crosses)
    return false;

  // What reaches the output: the viewport, cut by the clip rectangle, on the output.
  SDL_Rect shown = viewport;
  const SDL_Rect whole{0, 0, outW, outH};
  bool any = SDL_IntersectRect(&shown, &whole, &shown);
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += viewport.x, clip.y += viewport.y;
    any = any && SDL_IntersectRect(&shown, &clip, &shown);
  }
  const SDL_Rect placed{left, top, w, h};
  if (!any || !SDL_IntersectRect(&shown, &placed, &shown)) return true;
  const int column0 = (shown.x - left) / kTileSize, column1 = (shown.x + shown.w - 1 - left) / kTileSize;
  const int row0 = (shown.y - top) / kTileSize, row1 = (shown.y + shown.h - 1 - top) / kTileSize;
  const std::size_t needed =
      static_cast<std::size_t>(column1 - column0 + 1) * (row1 - row0 + 1) * kTileSize * kTileSize * 4;
  if (needed > kCacheBytes / 2) return false;

  const auto mode = static_cast<SDL_BlendMode>(blend);
  // Opaque texels drawn opaque need no blending, and in the output's own format no conversion.
  const bool replaceable =
      tint.a == 255 && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE) && ByteChannels(output);
  // All tiles first: where one cannot be made, the renderer copies the picture instead.
  std::vector<std::pair<const Tile*, SDL_Rect>> drawn;
  for (int row = row0; row <= row1; ++row) {
    for (int column = column0; column <= column1; ++column) {
      const Key key{texture, src, w, h, column, row, replaceable ? output : 0};
      auto it = std::find_if(tiles_.begin(), tiles_.end(), [&](const Tile& t) { return t.key == key; });
      if (it != tiles_.end()) {
        tiles_.splice(tiles_.begin(), tiles_, it);
      } else {
        bool opaque = false;
        SDL_Texture* made = Made(pixels, key, key.opaqueFormat, opaque);
        if (made == nullptr) return false;
        tiles_.push_front({key, made, opaque});
        bytes_ += key.Bytes();
      }
      drawn.push_back({&tiles_.front(),
                       {x + column * kTileSize, y + row * kTileSize, key.TileWidth(), key.TileHeight()}});
    }
  }
  for (const auto& [tile, to] : drawn) {
    SDL_SetTextureColorMod(tile->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tile->texture, tint.a);
    SDL_SetTextureBlendMode(tile->texture, replaceable && tile->opaque ? SDL_BLENDMODE_NONE : mode);
    SDL_RenderCopy(renderer_, tile->texture, nullptr, &to);
  }
  while (bytes_ > kCacheBytes) {
    bytes_ -= tiles_.back().key.Bytes();
    SDL_DestroyTexture(tiles_.back().texture);
    tiles_.pop_back();
  }
  return true;
}

SDL_Texture* SdlMagnifiedTiles::Made(SDL_Surface* pixels, const Key& key, std::uint32_t opaqueFormat,
                                     bool& opaque) {
  const int tw = key.TileWidth(), th = key.TileHeight();
  const Axis across(key.texels.w, key.w), down(key.texels.h, key.h);
  // The sum of the four weighted texels does not depend on the order of the two blends, so
  // each texel row the tile meets is blended across once, then the tile's rows between them.
  // Per column of the tile: the first texel blended (from the texels' left) and its partner's weight.
  std::vector<int> first(static_cast<std::size_t>(tw)), weight(static_cast<std::size_t>(tw));
  for (int i = 0; i < tw; ++i) across.At(key.column * kTileSize + i, first[i], weight[i]);
  std::vector<int> upper(static_cast<std::size_t>(th)), lowerWeight(static_cast<std::size_t>(th));
  for (int j = 0; j < th; ++j) down.At(key.row * kTileSize + j, upper[j], lowerWeight[j]);
  const int top = upper.front(), rows = upper.back() + 2 - top;
  const std::size_t span = static_cast<std::size_t>(tw) * 4;
  // The texel rows blended across, four channels a pixel, in 128ths.
  std::vector<std::uint16_t> across128(static_cast<std::size_t>(rows) * span);
  SDL_LockSurface(pixels);
  for (int r = 0; r < rows; ++r) {
    const auto* texel = static_cast<const std::uint8_t*>(pixels->pixels) +
                        static_cast<std::ptrdiff_t>(key.texels.y + top + r) * pixels->pitch +
                        static_cast<std::ptrdiff_t>(key.texels.x) * 4;
    std::uint16_t* line = &across128[static_cast<std::size_t>(r) * span];
    for (int i = 0; i < tw; ++i) {
      const std::uint8_t* a = texel + static_cast<std::ptrdiff_t>(first[i]) * 4;
      const int wb = weight[i], wa = kOne - wb;
      for (int c = 0; c < 4; ++c) line[i * 4 + c] = static_cast<std::uint16_t>(a[c] * wa + a[c + 4] * wb);
    }
  }
  SDL_UnlockSurface(pixels);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(tw) * th);
  for (int j = 0; j < th; ++j) {
    const std::uint16_t* a = &across128[static_cast<std::size_t>(upper[j] - top) * span];
    const std::uint16_t* b = a + span;
    const std::uint32_t wb = static_cast<std::uint32_t>(lowerWeight[j]), wa = kOne - wb;
    auto* line = reinterpret_cast<std::uint8_t*>(&out[static_cast<std::size_t>(j) * tw]);
    for (std::size_t k = 0; k < span; ++k) line[k] = static_cast<std::uint8_t>((a[k] * wa + b[k] * wb) >> 14);
  }
  const std::uint32_t alpha = pixels->format->Amask;
  opaque = std::all_of(out.begin(), out.end(), [&](std::uint32_t p) { return (p & alpha) == alpha; });
  std::uint32_t format = pixels->format->format;
  if (opaque && opaqueFormat != 0 && opaqueFormat != format) {
    std::vector<std::uint32_t> converted(out.size());
    if (SDL_ConvertPixels(tw, th, format, out.data(), tw * 4, opaqueFormat, converted.data(), tw * 4) == 0) {
      out.swap(converted);
      format = opaqueFormat;
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, tw, th);
  if (texture == nullptr) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, out.data(), tw * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

void SdlMagnifiedTiles::Forget(SDL_Texture* texture) {
  std::erase_if(tiles_, [&](const Tile& tile) {
    if (tile.key.texture != texture) return false;
    bytes_ -= tile.key.Bytes();
    SDL_DestroyTexture(tile.texture);
    return true;
  });
}

}  // namespace engine::sdl
