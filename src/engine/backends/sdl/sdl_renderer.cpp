/*
 * Draws rectangles, pictures, text and triangle lists through SDL, either to a window or to a
 * surface in memory. An accelerated renderer gets geometry in one call; for the software renderer,
 * DrawGeometry picks out upright quads, sends them as fills or copies, and batches the remaining
 * triangles in drawing order. Those copies are sped up by kept tiles, scaled pictures and versions
 * in the output's format, which rely on the pixels that pictures_ holds for loaded pictures; other
 * textures are copied as they are. These caches are keyed by texture pointer, so a texture being
 * replaced has to go through Forget.
 */
#include "engine/backends/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/backends/sdl/sdl_magnified_tiles.h"
#include "engine/console.h"
#include "engine/exception.h"

namespace engine::sdl {

namespace {
// Rendered texts kept for reuse: labels redraw the same text every frame.
constexpr std::size_t kTextCacheSize = 256;
// Pictures kept scaled to the sizes they are drawn at: sprites keep their size for many frames.
constexpr std::size_t kScaledCacheSize = 256;
// A second limit beside the count, so that a few large copies cannot hold much memory.
constexpr std::size_t kScaledCacheBytes = 8u << 20;

SDL_FRect ToSdl(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

// For each texel corner of the picture, how many texels above and to the left of it are not
// fully opaque: any rectangle of texels then tells at once whether it is wholly opaque.
std::vector<std::uint32_t> SeeThroughCounts(SDL_Surface* picture) {
  // The table is one wider and one higher than the picture; its first row and column stay 0, so
  // rectangles touching the top or left edge need no special case.
  const int w = picture->w, h = picture->h;
  std::vector<std::uint32_t> counts(static_cast<std::size_t>(w + 1) * (h + 1), 0);
  // In this format the fourth byte of a texel is its alpha, whatever format the file had.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    // Unknown: every texel counts as see-through.
    for (int y = 0; y <= h; ++y) {
      // With x * y as the count, a rectangle's sum comes out as its area, which is never 0 for a
      // real one: columns 1 to 3 and rows 2 to 4 give 12 - 4 - 6 + 2 = 4.
      for (int x = 0; x <= w; ++x) counts[static_cast<std::size_t>(y) * (w + 1) + x] = std::uint32_t(x) * y;
    }
    return counts;
  }
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::uint32_t inRow = 0;
    for (int x = 0; x < w; ++x) {
      if (row[x * 4 + 3] != 255) ++inRow;
      // The count of the row above up to this column, plus what this row has added so far.
      counts[static_cast<std::size_t>(y + 1) * (w + 1) + x + 1] =
          counts[static_cast<std::size_t>(y) * (w + 1) + x + 1] + inRow;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return counts;
}

// Serves both pixel positions and picture coordinates from 0 to 1; for the latter, 0.001 is half a
// texel on a picture 500 texels wide.
bool Same(float a, float b) { return std::abs(a - b) < 1e-3f; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A quad (a, b, c, a, c, d) whose edges run along the screen axes, in one colour.
struct UprightQuad {
  SDL_FRect dest;
  // Sorted ends of the picture part, from 0 to 1. Sorting loses the direction, which `flip`
  // carries instead.
  SDL_FPoint uvMin, uvMax;
  SDL_RendererFlip flip;
  SDL_Color color;
};

// Only the index pattern a, b, c, a, c, d is recognised, such as 0 1 2 0 2 3. `quarterTurned` is
// set only for an upright, one-coloured quad whose picture runs across it; in every other refusal
// it stays false and the caller keeps the plain triangles.
std::optional<UprightQuad> Upright(const std::vector<SDL_Vertex>& v, const int* q, bool& quarterTurned) {
  quarterTurned = false;
  if (q[3] != q[0] || q[4] != q[2]) return std::nullopt;
  const SDL_Vertex& a = v[q[0]];
  const SDL_Vertex& b = v[q[1]];
  const SDL_Vertex& c = v[q[2]];
  const SDL_Vertex& d = v[q[5]];
  if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color))
    return std::nullopt;
  // The edge from a to b may run along either axis, since a quad may start at any corner and go
  // either way round.
  const bool abAlongX = Same(a.position.y, b.position.y) && Same(c.position.y, d.position.y) &&
                        Same(b.position.x, c.position.x) && Same(a.position.x, d.position.x);
  const bool abAlongY = Same(a.position.x, b.position.x) && Same(c.position.x, d.position.x) &&
                        Same(b.position.y, c.position.y) && Same(a.position.y, d.position.y);
  if (!abAlongX && !abAlongY) return std::nullopt;
  // The picture must run along the same axes; a quarter turn cannot be copied.
  const bool uvAlongU = Same(a.tex_coord.y, b.tex_coord.y) && Same(b.tex_coord.x, c.tex_coord.x);
  const bool uvAlongV = Same(a.tex_coord.x, b.tex_coord.x) && Same(b.tex_coord.y, c.tex_coord.y);
  // A quad whose picture coordinates are all equal, as untextured ones may be, meets both tests
  // and passes.
  if ((abAlongX && !uvAlongU) || (abAlongY && !uvAlongV)) {
    quarterTurned = (abAlongX && uvAlongV) || (abAlongY && uvAlongU);
    return std::nullopt;
  }
  // a and c are diagonal opposites, so the two of them span the whole rectangle.
  const float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
  const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
  // The corner at the top left holds which end of the picture: that tells the flips.
  const SDL_Vertex* corners[] = {&a, &b, &c, &d};
  int flip = SDL_FLIP_NONE;
  for (int i = 0; i < 4; ++i) {
    const SDL_Vertex* p = corners[i];
    if (Same(p->position.x, x0) && Same(p->position.y, y0)) {
      // Two corners on is the diagonal opposite. If the top left corner holds u = 1 and its
      // opposite u = 0, the picture is mirrored horizontally.
      const SDL_Vertex* opposite = corners[(i + 2) % 4];
      if (p->tex_coord.x > opposite->tex_coord.x) flip |= SDL_FLIP_HORIZONTAL;
      if (p->tex_coord.y > opposite->tex_coord.y) flip |= SDL_FLIP_VERTICAL;
    }
  }
  return UprightQuad{{x0, y0, x1 - x0, y1 - y0},
                     {std::min(a.tex_coord.x, c.tex_coord.x), std::min(a.tex_coord.y, c.tex_coord.y)},
                     {std::max(a.tex_coord.x, c.tex_coord.x), std::max(a.tex_coord.y, c.tex_coord.y)},
                     static_cast<SDL_RendererFlip>(flip),
                     a.color};
}
// Whether the quad's triangles lie wholly beside a view of w x h pixels. A pixel of margin
// keeps any rounding of the rasteriser inside.
bool Outside(const std::vector<SDL_Vertex>& v, const int* q, int w, int h) {
  // Uses the bounding box of all six indexed vertices, so it holds for any two triangles, not just
  // for quads.
  float x0 = v[q[0]].position.x, x1 = x0, y0 = v[q[0]].position.y, y1 = y0;
  for (int i = 1; i < 6; ++i) {
    const SDL_FPoint& p = v[q[i]].position;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // With the margin, a quad whose right edge is at -0.5 is still drawn, while one ending at -1.5
  // is dropped. A large turned shape may be kept although it misses the view, which costs time but
  // no pixels.
  return x1 < -1 || y1 < -1 || x0 > static_cast<float>(w + 1) || y0 > static_cast<float>(h + 1);
}
}  // namespace

// What is kept in memory for a loaded picture beside its texture. The surface is freed by hand, in
// Forget or in the destructor.
struct SdlRenderer::Picture {
  // The pixels as the texture holds them, for the copies made here.
  SDL_Surface* pixels;
  // The table from SeeThroughCounts, read by Opaque.
  std::vector<std::uint32_t> seeThrough;
};

// One picture part scaled to a whole pixel size. The first four fields are the key; `source` is
// only referred to, while `texture` belongs to the cache.
struct SdlRenderer::ScaledEntry {
  SDL_Texture* source;
  SDL_Rect src;
  int w, h;
  SDL_Texture* texture;
};

// One rendered text. Text, style and colour must all match for reuse; DrawText asks with full
// alpha, so fading does not multiply entries.
struct SdlRenderer::TextEntry {
  std::string text;
  FontStyle style;
  Rgba color;
  SDL_Texture* texture;
  SizeI size;
};

// Tries an accelerated renderer that waits for the display's refresh, then falls back to the
// software one. Throws only when neither can be made. The flag handed on records which one it
// became, as that decides how pictures and geometry are drawn.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, std::string artFolder,
                                                    bool preferSoftware) {
  auto context = SdlContext::Acquire();
  SDL_Renderer* renderer = nullptr;
  bool software = preferSoftware;
  if (!preferSoftware)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) {
    software = true;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr)
    throw InvalidOperationException("No renderer for the window: " + SdlContext::LastError());
  std::unique_ptr<SdlRenderer> made(
      new SdlRenderer(renderer, nullptr, SDL_GetWindowPixelFormat(window), std::move(artFolder), software));
  // The context moves in last and, as a member, is let go only after the destructor's body has
  // made its SDL calls.
  made->context_ = std::move(context);
  return made;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, std::string artFolder) {
  auto context = SdlContext::Acquire();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr)
    throw InvalidOperationException("No surface to draw on: " + SdlContext::LastError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    // No object owns the surface yet, so it is freed here before the throw.
    SDL_FreeSurface(surface);
    throw InvalidOperationException("No software renderer: " + SdlContext::LastError());
  }
  // From here the object owns both surface and renderer.
  std::unique_ptr<SdlRenderer> made(
      new SdlRenderer(renderer, surface, surface->format->format, std::move(artFolder), true));
  made->context_ = std::move(context);
  return made;
}

// Takes over the renderer and, when not null, the target surface. SDL reads the scaling hint when
// a texture is created, so it is set here, before any picture can be loaded.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, std::uint32_t outputFormat,
                         std::string artFolder, bool software)
    : renderer_(renderer),
      target_(target),
      outputFormat_(outputFormat),
      artFolder_(std::move(artFolder)),
      software_(software),
      raster_(renderer, target),
      tiles_(std::make_unique<SdlMagnifiedTiles>(renderer)) {
  // Pictures drawn larger or smaller than their pixels are filtered, not blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Plain blending is the resting state: FillRect relies on it, and DrawGeometry puts it back
  // after using another mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // Destroying an SDL renderer also frees its textures, so everything that holds textures has to
  // let go before that call.
  tiles_.reset();
  for (auto& entry : textCache_) SDL_DestroyTexture(entry.texture);
  for (auto& entry : scaled_) SDL_DestroyTexture(entry.texture);
  for (auto& [key, twin] : opaqueTwins_) SDL_DestroyTexture(twin);
  for (auto& [texture, picture] : pictures_) SDL_FreeSurface(picture.pixels);
  for (auto& [name, texture] : textures_) {
    // Names whose picture failed to load are kept with a null texture.
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(renderer_);
  // The offscreen renderer draws into this surface, so the surface goes after it.
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

SizeI SdlRenderer::OutputSize() const {
  SizeI size;
  SDL_GetRendererOutputSize(renderer_, &size.w, &size.h);
  return size;
}

// SDL clears the whole target here, regardless of the clip rectangle.
void SdlRenderer::Clear(Rgba c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::FillRect(const RectF& rect, Rgba c) {
  if (c.a == 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &r);
}

SDL_Texture* SdlRenderer::Texture(const std::string& name) {
  // Failures are remembered too: a missing picture gives null from the table and is neither loaded
  // nor reported again on the next frame.
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  // Names are content names, never paths: nothing outside the art folder is read.
  SDL_Texture* texture = nullptr;
  if (!name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
      name.find("..") == std::string::npos) {
    const std::string path = artFolder_ + "/" + name + ".png";
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (picture != nullptr) {
      texture = SDL_CreateTextureFromSurface(renderer_, picture);
      std::uint32_t format = 0;
      if (texture != nullptr && SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0) {
        // Kept in the format the texture was given, not the file's, so that copies made from these
        // pixels match the texture. If the conversion fails, the picture still draws, only without
        // the kept copies.
        if (SDL_Surface* kept = SDL_ConvertSurfaceFormat(picture, format, 0))
          pictures_[texture] = {kept, SeeThroughCounts(picture)};
      }
      SDL_FreeSurface(picture);
    }
    if (texture == nullptr) Console::Error("Picture could not be loaded: " + path + ": " + IMG_GetError());
  } else {
    Console::Error("Not a picture name: " + name);
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_[name] = texture;
  return texture;
}

SizeI SdlRenderer::TextureSize(SDL_Texture* texture) const {
  SizeI size;
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h);
  return size;
}

// Without `source` the whole picture is drawn. `angle` is in degrees, clockwise on screen, about
// the centre of `dest`.
void SdlRenderer::DrawTexture(SDL_Texture* texture, const std::optional<RectF>& source, const RectF& dest,
                              Rgba tint, double angle) {
  if (texture == nullptr || tint.a == 0 || dest.w <= 0 || dest.h <= 0) return;
  SDL_Rect src{};
  if (source) {
    // SDL copies whole texels, so the source is rounded; a part that rounds to nothing is not
    // drawn.
    src = {static_cast<int>(std::lround(source->x)), static_cast<int>(std::lround(source->y)),
           static_cast<int>(std::lround(source->w)), static_cast<int>(std::lround(source->h))};
    if (src.w <= 0 || src.h <= 0) return;
  }
  const SDL_FRect dst = ToSdl(dest);
  if (software_) {
    // The software renderer's rotating copy makes a scratch picture on every call, even unturned:
    // unturned pictures go as plain copies (the same pixels), turned ones as two triangles.
    const SizeI size = TextureSize(texture);
    if (!source) src = {0, 0, size.w, size.h};
    if (angle == 0) {
      Copy(texture, src, dst, SDL_FLIP_NONE, SDL_BLENDMODE_BLEND, {tint.r, tint.g, tint.b, tint.a});
      // Copy may have left the texture set to replace instead of blend.
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      return;
    }
    // With y pointing down, a positive angle turns clockwise: at 90 degrees the top left corner of
    // a 100 x 40 picture, at offset (-50, -20), moves to (20, -50).
    const float turn = static_cast<float>(angle * std::numbers::pi / 180), cs = std::cos(turn),
                sn = std::sin(turn);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    const Color c{tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, tint.a / 255.0f};
    const float u0 = static_cast<float>(src.x) / size.w, u1 = static_cast<float>(src.x + src.w) / size.w;
    const float v0 = static_cast<float>(src.y) / size.h, v1 = static_cast<float>(src.y + src.h) / size.h;
    std::vector<Vertex> corners;
    for (const auto& [x, y, u, v] :
         {std::array{-dst.w / 2, -dst.h / 2, u0, v0}, std::array{dst.w / 2, -dst.h / 2, u1, v0},
          std::array{dst.w / 2, dst.h / 2, u1, v1}, std::array{-dst.w / 2, dst.h / 2, u0, v1}})
      corners.push_back({{cx + x * cs - y * sn, cy + x * sn + y * cs}, c, {u, v}});
    // The corners use the index pattern that Upright knows, so a half turn still becomes a flipped
    // copy and a quarter turn takes its own path there.
    DrawGeometry(texture, corners, {0, 1, 2, 0, 2, 3}, RenderView::Blend::Normal);
    return;
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(renderer_, texture, source ? &src : nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

// Draws the picture in nine parts: corners keep their size, edges stretch along one axis and the
// centre along both.
void SdlRenderer::DrawSliced(SDL_Texture* texture, const RectF& dest, float border, Rgba tint) {
  const SizeI size = TextureSize(texture);
  if (size.w == 0 || size.h == 0) return;
  // No more than half the picture, so that opposite borders cannot overlap.
  const float bx = std::min({border, size.w / 2.0f});
  const float by = std::min({border, size.h / 2.0f});
  // On a small destination the borders shrink instead: with border 10, a 32 pixel wide picture and
  // a 12 pixel wide destination, the columns are 6, 0 and 6 wide, and DrawTexture skips the empty
  // one.
  const float dx = std::min(bx, dest.w / 2);
  const float dy = std::min(by, dest.h / 2);
  const float srcX[] = {0, bx, size.w - bx, static_cast<float>(size.w)};
  const float srcY[] = {0, by, size.h - by, static_cast<float>(size.h)};
  const float dstX[] = {dest.x, dest.x + dx, dest.x + dest.w - dx, dest.x + dest.w};
  const float dstY[] = {dest.y, dest.y + dy, dest.y + dest.h - dy, dest.y + dest.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const RectF s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const RectF d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      DrawTexture(texture, s, d, tint);
    }
  }
}

// Looks the text up from the most recently used end and renders it only on a miss. Null means no
// font or a failed rendering; nothing is cached then. The texture belongs to the cache and may be
// destroyed by a later call.
SDL_Texture* SdlRenderer::TextTexture(std::string_view text, const FontStyle& style, Rgba color,
                                      SizeI& size) {
  for (auto it = textCache_.begin(); it != textCache_.end(); ++it) {
    if (it->text == text && it->style == style && it->color == color) {
      textCache_.splice(textCache_.begin(), textCache_, it);
      size = it->size;
      return it->texture;
    }
  }
  TTF_Font* font = fonts_.Get(style);
  if (font == nullptr) return nullptr;
  // The font library wants a terminated string, which a string_view does not promise.
  const std::string owned(text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  size = {surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textCache_.push_front({owned, style, color, texture, size});
  // One entry is added at a time, so removing one from the least recently used end is enough.
  if (textCache_.size() > kTextCacheSize) {
    SDL_DestroyTexture(textCache_.back().texture);
    textCache_.pop_back();
  }
  return texture;
}

SizeI SdlRenderer::DrawText(std::string_view text, const FontStyle& style, float x, float y, Rgba color) {
  // Empty text still takes up the height of a line.
  if (text.empty()) return {0, LineHeight(style)};
  SizeI size;
  // Alpha is applied per draw, so fades reuse one texture.
  SDL_Texture* texture = TextTexture(text, style, Rgba{color.r, color.g, color.b, 255}, size);
  if (texture == nullptr) return size;
  // Fully transparent text is not drawn, but its size is still returned for layout.
  if (color.a > 0) {
    // The cached texture keeps the alpha of its last use, so it is set on each draw.
    SDL_SetTextureAlphaMod(texture, color.a);
    const SDL_FRect dst{x, y, static_cast<float>(size.w), static_cast<float>(size.h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  }
  return size;
}

SizeI SdlRenderer::MeasureText(std::string_view text, const FontStyle& style) {
  TTF_Font* font = fonts_.Get(style);
  if (font == nullptr) return {};
  SizeI size;
  const std::string owned(text);
  TTF_SizeUTF8(font, owned.c_str(), &size.w, &size.h);
  return size;
}

int SdlRenderer::LineHeight(const FontStyle& style) {
  TTF_Font* font = fonts_.Get(style);
  // Without a font the nominal size stands in, so layout still gets a height.
  return font != nullptr ? TTF_FontLineSkip(font) : style.size;
}

// In software, indices are examined in groups of six from the start of the list, so quads are
// found only if they are laid out that way. Whatever is not an upright quad collects in
// `triangles` and is flushed before the next copy, which keeps later shapes on top of earlier
// ones.
void SdlRenderer::DrawGeometry(SDL_Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices, RenderView::Blend blend) {
  if (vertices.empty() || indices.empty()) return;
  std::vector<SDL_Vertex> points;
  points.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    points.push_back({{v.position.x, v.position.y},
                      {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()},
                      {v.uv.x, v.uv.y}});
  }
  const SDL_BlendMode mode = blend == RenderView::Blend::Additive   ? SDL_BLENDMODE_ADD
                             : blend == RenderView::Blend::Multiply ? SDL_BLENDMODE_MOD
                                                                    : SDL_BLENDMODE_BLEND;
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, mode);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  std::vector<int> triangles;
  // Draws the collected triangles and empties the list. The raster takes plain blending only, with
  // no texture or with a picture whose pixels are kept; when it declines, SDL draws them.
  auto flush = [&] {
    if (triangles.empty()) return;
    const auto picture = pictures_.find(texture);
    if (software_ && mode == SDL_BLENDMODE_BLEND && (texture == nullptr || picture != pictures_.end()) &&
        raster_.DrawBlended(texture != nullptr ? picture->second.pixels : nullptr, points, triangles)) {
      triangles.clear();
      return;
    }
    if (texture != nullptr) {
      // An upright quad copied earlier in this call may have left its tint on the texture, while
      // here the colour comes from the vertices.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, mode);
    }
    SDL_RenderGeometry(renderer_, texture, points.data(), static_cast<int>(points.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
    triangles.clear();
  };
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  // Zero with an accelerated renderer, so the loop is skipped and the whole list is added after it
  // in one piece.
  const std::size_t quads = software_ ? indices.size() / 6 : 0;
  for (std::size_t g = 0; g < quads; ++g) {
    const int* q = &indices[g * 6];
    // The software renderer walks every triangle it is given, even those it then clips away.
    if (Outside(points, q, view.w, view.h)) continue;
    // The software renderer fills triangles pixel by pixel; an upright quad goes as a much
    // faster copy. It would also copy a quarter-turned quad as if upright, losing the
    // turn, so those get a centre vertex and go as four triangles.
    bool quarterTurned = false;
    const auto upright = Upright(points, q, quarterTurned);
    if (upright) {
      // Triangles from earlier quads must reach the output before this copy covers them.
      flush();
      if (upright->dest.w <= 0 || upright->dest.h <= 0) continue;
      const SDL_Color c = upright->color;
      if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &upright->dest);
        continue;
      }
      // Only the texels that reach the output are copied, the destination cut to match
      // them exactly: copies far larger than the output are slow in software.
      const SizeI size = TextureSize(texture);
      int outW = 0, outH = 0;
      // The size that counts is that of the texture being drawn into, if there is one.
      if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &outW, &outH);
      } else {
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
      }
      const SDL_FRect& d = upright->dest;
      const float u0 = upright->uvMin.x * size.w, u1 = upright->uvMax.x * size.w;
      const float v0 = upright->uvMin.y * size.h, v1 = upright->uvMax.y * size.h;
      // A picture magnified beyond the output (a ground) goes from tiles kept at its size.
      if (const auto picture = pictures_.find(texture);
          upright->flip == SDL_FLIP_NONE && picture != pictures_.end() &&
          tiles_->Copy(texture, picture->second.pixels, {u0, v0, u1 - u0, v1 - v0}, d, mode, c,
                       outputFormat_))
        continue;
      const bool flipX = (upright->flip & SDL_FLIP_HORIZONTAL) != 0;
      const bool flipY = (upright->flip & SDL_FLIP_VERTICAL) != 0;
      // Texel coordinate at a destination x (or y), and back.
      auto texelX = [&](float x) {
        return flipX ? u1 - (x - d.x) / d.w * (u1 - u0) : u0 + (x - d.x) / d.w * (u1 - u0);
      };
      auto texelY = [&](float y) {
        return flipY ? v1 - (y - d.y) / d.h * (v1 - v0) : v0 + (y - d.y) / d.h * (v1 - v0);
      };
      auto destX = [&](float t) {
        return flipX ? d.x + (u1 - t) / (u1 - u0) * d.w : d.x + (t - u0) / (u1 - u0) * d.w;
      };
      auto destY = [&](float t) {
        return flipY ? d.y + (v1 - t) / (v1 - v0) * d.h : d.y + (t - v0) / (v1 - v0) * d.h;
      };
      // The visible part of the destination, from which the texels needed are worked out.
      const float cx0 = std::max(d.x, 0.0f), cx1 = std::min(d.x + d.w, static_cast<float>(outW));
      const float cy0 = std::max(d.y, 0.0f), cy1 = std::min(d.y + d.h, static_cast<float>(outH));
      if (cx1 <= cx0 || cy1 <= cy0 || u1 <= u0 || v1 <= v0) continue;
      // With a flip the texel positions run backwards, so the two ends are sorted below.
      const float ta = texelX(cx0), tb = texelX(cx1), sa = texelY(cy0), sb = texelY(cy1);
      // Rounded outward, so texels only partly in view are included; the small offsets keep float
      // noise from adding one more. For 10 texels drawn 100 pixels wide from x = -25, the view
      // starts at texel 2.5, so s0 is 2.
      const int s0 = static_cast<int>(std::floor(std::max(u0, std::min(ta, tb)) + 1e-3f));
      const int s1 = static_cast<int>(std::ceil(std::min(u1, std::max(ta, tb)) - 1e-3f));
      const int r0 = static_cast<int>(std::floor(std::max(v0, std::min(sa, sb)) + 1e-3f));
      const int r1 = static_cast<int>(std::ceil(std::min(v1, std::max(sa, sb)) - 1e-3f));
      if (s1 <= s0 || r1 <= r0) continue;
      const SDL_Rect src{s0, r0, s1 - s0, r1 - r0};
      // Whole texels are mapped back to where they belong, which may lie outside the output: texel
      // 2 of that example starts at x = -5. Using the cut edge with a rounded source would shift
      // the picture.
      const float dx0 = destX(static_cast<float>(s0)), dx1 = destX(static_cast<float>(s1));
      const float dy0 = destY(static_cast<float>(r0)), dy1 = destY(static_cast<float>(r1));
      SDL_FRect dest{std::min(dx0, dx1), std::min(dy0, dy1), std::abs(dx1 - dx0), std::abs(dy1 - dy0)};
      // Software copies that are scaled and cross the output's edge go through a scratch
      // picture of their whole size. For one far larger than the output (a magnified
      // ground) the destination is cut to the output, off by less than a texel.
      if (dest.w * dest.h > 2.0f * static_cast<float>(outW) * static_cast<float>(outH)) {
        dest = {cx0, cy0, cx1 - cx0, cy1 - cy0};
      }
      Copy(texture, src, dest, upright->flip, mode, c);
      continue;
    }
    if (quarterTurned) {
      // The centre takes its colour from the first corner, which is enough because Upright reports
      // a quarter turn only when all four corners share one colour.
      SDL_Vertex centre = points[q[0]];
      centre.position = {(points[q[0]].position.x + points[q[2]].position.x) / 2,
                         (points[q[0]].position.y + points[q[2]].position.y) / 2};
      centre.tex_coord = {(points[q[0]].tex_coord.x + points[q[2]].tex_coord.x) / 2,
                          (points[q[0]].tex_coord.y + points[q[2]].tex_coord.y) / 2};
      // q[3] and q[4] repeat a and c, so the fourth corner is at q[5].
      const int corners[4] = {q[0], q[1], q[2], q[5]};
      const int middle = static_cast<int>(points.size());
      // Added at the end, so indices collected earlier stay valid. The vector may move as it
      // grows, which is why its data is only read when flushing.
      points.push_back(centre);
      for (int i = 0; i < 4; ++i)
        triangles.insert(triangles.end(), {corners[i], corners[(i + 1) % 4], middle});
      continue;
    }
    // Turned quads and those with mixed corner colours wait here, to be drawn together.
    triangles.insert(triangles.end(), q, q + 6);
  }
  // In software this is the remainder of at most five indices; otherwise it is the full list.
  triangles.insert(triangles.end(), indices.begin() + static_cast<std::ptrdiff_t>(quads * 6), indices.end());
  flush();
  // Other draws of this texture expect it neutral and blended, so what was changed above is
  // undone.
  if (texture != nullptr) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Returns the drawable texture kept under this name, remaking it when the size differs. Pointers
// from an earlier call with another size are dead after that. A failed creation leaves null in the
// table, and the next call tries again.
SDL_Texture* SdlRenderer::RenderTarget(const std::string& name, SizeI size) {
  auto it = textures_.find(name);
  if (it != textures_.end() && it->second != nullptr) {
    const SizeI now = TextureSize(it->second);
    if (now.w == size.w && now.h == size.h) return it->second;
    // Destroys the old texture together with anything cached from it.
    Forget(it->second);
    it->second = nullptr;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           std::max(1, size.w), std::max(1, size.h));
  if (texture == nullptr) {
    Console::Error("No texture to draw into: " + SdlContext::LastError());
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  textures_[name] = texture;
  return texture;
}

// `rgba` holds four bytes per pixel in packed rows, so 64 x 64 takes 16,384 bytes. An earlier
// texture of this name is destroyed and its pointers are dead. No pixels are kept in pictures_, so
// Opaque and Scaled turn this texture down and it is copied as it is.
SDL_Texture* SdlRenderer::AddTexture(const std::string& name, SizeI size,
                                     const std::vector<std::uint8_t>& rgba) {
  if (auto it = textures_.find(name); it != textures_.end() && it->second != nullptr) Forget(it->second);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.w, size.h);
  if (texture != nullptr) {
    SDL_UpdateTexture(texture, nullptr, rgba.data(), size.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  textures_[name] = texture;
  return texture;
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dest, int flip, int blend,
                       const SDL_Color& c) {
  // Opaque texels drawn opaque need no blending, which software copies much faster.
  const bool replace = blend == SDL_BLENDMODE_BLEND && c.a == 255 && Opaque(texture, src);
  const auto mode = replace ? SDL_BLENDMODE_NONE : static_cast<SDL_BlendMode>(blend);
  SDL_Rect from = src;
  SDL_FRect to = dest;
  if (flip == SDL_FLIP_NONE) {
    // The software renderer cuts the destination to whole pixels the same way.
    const int w = static_cast<int>(dest.w), h = static_cast<int>(dest.h);
    // With no tint and no blending, the copy can go straight into an output of the same format.
    const bool plain = mode == SDL_BLENDMODE_NONE && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    if (plain) {
      texture = OpaqueInOutput(texture);
    } else if (w != src.w || h != src.h) {
      if (SDL_Texture* scaled = Scaled(texture, src, w, h)) {
        // The kept copy contains just the requested part, so the source becomes all of it and the
        // destination gets whole pixels, leaving SDL nothing to scale.
        texture = scaled;
        from = {0, 0, w, h};
        to.w = static_cast<float>(w);
        to.h = static_cast<float>(h);
      }
    }
  }
  // Set after the choice above, because these settings belong to the texture actually drawn. The
  // caller resets the original one.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, mode);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, &from, &to);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// Creates a texture and lets `fill` write its pixels in place, through a surface laid over the
// locked memory. Returns null if any step fails, so a caller never caches a half-filled texture.
SDL_Texture* SdlRenderer::MadeTexture(std::uint32_t format, int w, int h,
                                      const std::function<bool(SDL_Surface*)>& fill) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (texture == nullptr) return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  bool filled = false;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
    if (SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format)) {
      filled = fill(into);
      // The surface only borrows the locked memory; freeing it leaves the pixels for the unlock to
      // hand over.
      SDL_FreeSurface(into);
    }
    SDL_UnlockTexture(texture);
  }
  if (!filled) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

SDL_Texture* SdlRenderer::OpaqueInOutput(SDL_Texture* texture) {
  // An opaque picture in the output's own pixel format is scaled straight into it, not
  // through a scratch picture of the destination's size and a conversion.
  std::uint32_t output = outputFormat_;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
    SDL_QueryTexture(target, &output, nullptr, nullptr, nullptr);
  // Without kept pixels, or when the formats already agree, there is nothing to convert and the
  // texture itself is used.
  const auto picture = pictures_.find(texture);
  if (output == SDL_PIXELFORMAT_UNKNOWN || picture == pictures_.end() ||
      picture->second.pixels->format->format == output || SDL_BYTESPERPIXEL(output) != 4)
    return texture;
  // The format is part of the key because one picture may be drawn both to the window and into
  // render targets of another format.
  const auto key = std::make_pair(texture, output);
  if (auto it = opaqueTwins_.find(key); it != opaqueTwins_.end()) return it->second;
  SDL_Surface* from = picture->second.pixels;
  // The whole picture is converted, not just the part being drawn, so the caller's source
  // rectangle fits the twin unchanged.
  SDL_Texture* twin = MadeTexture(output, from->w, from->h, [&](SDL_Surface* into) {
    return SDL_ConvertPixels(from->w, from->h, from->format->format, from->pixels, from->pitch, output,
                             into->pixels, into->pitch) == 0;
  });
  // Falls back to the original, which draws the same picture more slowly.
  if (twin == nullptr) return texture;
  opaqueTwins_[key] = twin;
  return twin;
}

// Returns a kept copy of the part `src` at w x h pixels, making it on first use. Null means that
// the caller should let SDL scale the original.
SDL_Texture* SdlRenderer::Scaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  const auto picture = pictures_.find(texture);
  if (picture == pictures_.end() || w <= 0 || h <= 0) return nullptr;
  // A kept copy matches a fresh one only where the renderer would not cut the scaling: with
  // no clip and the viewport on the whole output. Copies about as large as the output (a
  // magnified ground) change with every step of the camera and are not kept.
  int outW = 0, outH = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &outW, &outH);
  } else {
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  }
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  // The size limit is a quarter of the output's area: on 1280 x 720, a copy of 640 x 360 is just
  // within it, as 640 * 360 * 4 = 921,600 = 1280 * 720.
  if (SDL_RenderIsClipEnabled(renderer_) || viewport.x != 0 || viewport.y != 0 || viewport.w != outW ||
      viewport.h != outH || static_cast<long>(w) * h * 4 > static_cast<long>(outW) * outH)
    return nullptr;
  for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
    // The source rectangle is compared too, since several parts of one picture may be drawn at the
    // same size.
    if (it->source == texture && it->w == w && it->h == h && SDL_RectEquals(&it->src, &src)) {
      scaled_.splice(scaled_.begin(), scaled_, it);
      return it->texture;
    }
  }
  SDL_Surface* from = picture->second.pixels;
  // SDL's stretch works between surfaces of one format, so the copy takes the format of the kept
  // pixels.
  SDL_Texture* made = MadeTexture(from->format->format, w, h, [&](SDL_Surface* into) {
    return SDL_SoftStretchLinear(from, &src, into, nullptr) == 0;
  });
  if (made == nullptr) return nullptr;
  scaled_.push_front({texture, src, w, h, made});
  scaledBytes_ += static_cast<std::size_t>(w) * h * 4;
  while (scaled_.size() > kScaledCacheSize || scaledBytes_ > kScaledCacheBytes) {
    const ScaledEntry& last = scaled_.back();
    // Counted off by the same formula it was added with, or the total would drift.
    scaledBytes_ -= static_cast<std::size_t>(last.w) * last.h * 4;
    SDL_DestroyTexture(last.texture);
    scaled_.pop_back();
  }
  return made;
}

// Tells whether a rectangle of texels is wholly opaque, from four table entries instead of a scan.
// Textures without kept pixels count as not opaque, which only costs the faster copy.
bool SdlRenderer::Opaque(SDL_Texture* texture, const SDL_Rect& r) const {
  const auto it = pictures_.find(texture);
  if (it == pictures_.end()) return false;
  const int w = it->second.pixels->w, h = it->second.pixels->h;
  // A rectangle beyond the picture would read outside the table.
  if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > w || r.y + r.h > h) return false;
  const auto& counts = it->second.seeThrough;
  auto at = [&](int x, int y) { return counts[static_cast<std::size_t>(y) * (w + 1) + x]; };
  // The count up to the bottom right corner, less the parts to the left and above, plus the corner
  // taken off twice. The numbers are unsigned, but wrapping in between still gives the exact
  // result.
  return at(r.x + r.w, r.y + r.h) - at(r.x, r.y + r.h) - at(r.x + r.w, r.y) + at(r.x, r.y) == 0;
}

// Drops everything derived from a texture and then the texture. SDL may give a new texture the
// same address, and leftover entries would then show the old picture. The name table is not
// touched: the caller has to replace its entry.
void SdlRenderer::Forget(SDL_Texture* texture) {
  tiles_->Forget(texture);
  if (auto it = pictures_.find(texture); it != pictures_.end()) {
    SDL_FreeSurface(it->second.pixels);
    pictures_.erase(it);
  }
  std::erase_if(opaqueTwins_, [&](const auto& twin) {
    if (twin.first.first != texture) return false;
    SDL_DestroyTexture(twin.second);
    return true;
  });
  std::erase_if(scaled_, [&](const ScaledEntry& entry) {
    if (entry.source != texture) return false;
    scaledBytes_ -= static_cast<std::size_t>(entry.w) * entry.h * 4;
    SDL_DestroyTexture(entry.texture);
    return true;
  });
  SDL_DestroyTexture(texture);
}

// Null returns to the window or the offscreen surface.
void SdlRenderer::SetTarget(SDL_Texture* target) { SDL_SetRenderTarget(renderer_, target); }

void SdlRenderer::SetClip(const std::optional<RectF>& clip) {
  // Turns clipping off altogether instead of setting a full-size clip, which matters because
  // Scaled refuses its cache while a clip is on.
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                   static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

// Gives the output as four bytes per pixel, in packed rows. An empty result means that reading
// failed, which SavePng relies on.
std::vector<std::uint8_t> SdlRenderer::ReadPixels() {
  const SizeI size = OutputSize();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.w) * size.h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.w * 4) != 0) {
    Console::Error("Pixels could not be read: " + SdlContext::LastError());
    pixels.clear();
  }
  return pixels;
}

bool SdlRenderer::SavePng(const std::string& path) {
  const SizeI size = OutputSize();
  auto pixels = ReadPixels();
  if (pixels.empty()) return false;
  // The surface uses the vector's memory without copying it, so `pixels` has to outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.w, size.h, 32, size.w * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Console::Error("Screenshot could not be written: " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine::sdl
