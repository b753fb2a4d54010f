#include "engine/backends/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/console.h"
#include "engine/exception.h"

namespace engine::sdl {

namespace {
// Rendered texts kept for reuse: labels redraw the same text every frame.
constexpr std::size_t kTextCacheSize = 256;

SDL_FRect ToSdl(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

// Whether every pixel of the picture is fully opaque.
bool IsOpaque(SDL_Surface* picture) {
  if (picture->format->Amask == 0) return true;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return false;
  bool opaque = true;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h && opaque; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[x * 4 + 3] != 255) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return opaque;
}

bool Same(float a, float b) { return std::abs(a - b) < 1e-3f; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A quad (a, b, c, a, c, d) whose edges run along the screen axes, in one colour.
struct UprightQuad {
  SDL_FRect dest;
  SDL_FPoint uvMin, uvMax;
  SDL_RendererFlip flip;
  SDL_Color color;
};

std::optional<UprightQuad> Upright(const std::vector<SDL_Vertex>& v, const int* q, bool& quarterTurned) {
  quarterTurned = false;
  if (q[3] != q[0] || q[4] != q[2]) return std::nullopt;
  const SDL_Vertex& a = v[q[0]];
  const SDL_Vertex& b = v[q[1]];
  const SDL_Vertex& c = v[q[2]];
  const SDL_Vertex& d = v[q[5]];
  if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color))
    return std::nullopt;
  const bool abAlongX = Same(a.position.y, b.position.y) && Same(c.position.y, d.position.y) &&
                        Same(b.position.x, c.position.x) && Same(a.position.x, d.position.x);
  const bool abAlongY = Same(a.position.x, b.position.x) && Same(c.position.x, d.position.x) &&
                        Same(b.position.y, c.position.y) && Same(a.position.y, d.position.y);
  if (!abAlongX && !abAlongY) return std::nullopt;
  // The picture must run along the same axes; a quarter turn cannot be copied.
  const bool uvAlongU = Same(a.tex_coord.y, b.tex_coord.y) && Same(b.tex_coord.x, c.tex_coord.x);
  const bool uvAlongV = Same(a.tex_coord.x, b.tex_coord.x) && Same(b.tex_coord.y, c.tex_coord.y);
  if ((abAlongX && !uvAlongU) || (abAlongY && !uvAlongV)) {
    quarterTurned = (abAlongX && uvAlongV) || (abAlongY && uvAlongU);
    return std::nullopt;
  }
  const float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
  const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
  // The corner at the top left holds which end of the picture: that tells the flips.
  const SDL_Vertex* corners[] = {&a, &b, &c, &d};
  int flip = SDL_FLIP_NONE;
  for (int i = 0; i < 4; ++i) {
    const SDL_Vertex* p = corners[i];
    if (Same(p->position.x, x0) && Same(p->position.y, y0)) {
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
}  // namespace

struct SdlRenderer::TextEntry {
  std::string text;
  FontStyle style;
  Rgba color;
  SDL_Texture* texture;
  SizeI size;
};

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
  std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, nullptr, std::move(artFolder), software));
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
    SDL_FreeSurface(surface);
    throw InvalidOperationException("No software renderer: " + SdlContext::LastError());
  }
  std::unique_ptr<SdlRenderer> made(new SdlRenderer(renderer, surface, std::move(artFolder), true));
  made->context_ = std::move(context);
  return made;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, std::string artFolder, bool software)
    : renderer_(renderer), target_(target), artFolder_(std::move(artFolder)), software_(software) {
  // Pictures drawn larger or smaller than their pixels are filtered, not blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& entry : textCache_) SDL_DestroyTexture(entry.texture);
  for (auto& [name, texture] : textures_) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(renderer_);
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

SizeI SdlRenderer::OutputSize() const {
  SizeI size;
  SDL_GetRendererOutputSize(renderer_, &size.w, &size.h);
  return size;
}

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
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  // Names are content names, never paths: nothing outside the art folder is read.
  SDL_Texture* texture = nullptr;
  if (!name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
      name.find("..") == std::string::npos) {
    const std::string path = artFolder_ + "/" + name + ".png";
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (picture != nullptr) {
      texture = SDL_CreateTextureFromSurface(renderer_, picture);
      if (texture != nullptr && IsOpaque(picture)) opaque_.insert(texture);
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

void SdlRenderer::DrawTexture(SDL_Texture* texture, const std::optional<RectF>& source, const RectF& dest,
                              Rgba tint, double angle) {
  if (texture == nullptr || tint.a == 0 || dest.w <= 0 || dest.h <= 0) return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_Rect src{};
  if (source) {
    src = {static_cast<int>(std::lround(source->x)), static_cast<int>(std::lround(source->y)),
           static_cast<int>(std::lround(source->w)), static_cast<int>(std::lround(source->h))};
    if (src.w <= 0 || src.h <= 0) return;
  }
  const SDL_FRect dst = ToSdl(dest);
  SDL_RenderCopyExF(renderer_, texture, source ? &src : nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::DrawSliced(SDL_Texture* texture, const RectF& dest, float border, Rgba tint) {
  const SizeI size = TextureSize(texture);
  if (size.w == 0 || size.h == 0) return;
  const float bx = std::min({border, size.w / 2.0f});
  const float by = std::min({border, size.h / 2.0f});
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
  if (textCache_.size() > kTextCacheSize) {
    SDL_DestroyTexture(textCache_.back().texture);
    textCache_.pop_back();
  }
  return texture;
}

SizeI SdlRenderer::DrawText(std::string_view text, const FontStyle& style, float x, float y, Rgba color) {
  if (text.empty()) return {0, LineHeight(style)};
  SizeI size;
  // Alpha is applied per draw, so fades reuse one texture.
  SDL_Texture* texture = TextTexture(text, style, Rgba{color.r, color.g, color.b, 255}, size);
  if (texture == nullptr) return size;
  if (color.a > 0) {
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
  return font != nullptr ? TTF_FontLineSkip(font) : style.size;
}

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
  auto flush = [&] {
    if (triangles.empty()) return;
    if (texture != nullptr) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, mode);
    }
    SDL_RenderGeometry(renderer_, texture, points.data(), static_cast<int>(points.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
    triangles.clear();
  };
  const std::size_t quads = software_ ? indices.size() / 6 : 0;
  for (std::size_t g = 0; g < quads; ++g) {
    const int* q = &indices[g * 6];
    // The software renderer fills triangles pixel by pixel; an upright quad goes as a much
    // faster copy. It would also copy a quarter-turned quad as if upright, losing the
    // turn, so those get a centre vertex and go as four triangles.
    bool quarterTurned = false;
    const auto upright = Upright(points, q, quarterTurned);
    if (upright) {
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
      if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &outW, &outH);
      } else {
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
      }
      const SDL_FRect& d = upright->dest;
      const float u0 = upright->uvMin.x * size.w, u1 = upright->uvMax.x * size.w;
      const float v0 = upright->uvMin.y * size.h, v1 = upright->uvMax.y * size.h;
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
      const float cx0 = std::max(d.x, 0.0f), cx1 = std::min(d.x + d.w, static_cast<float>(outW));
      const float cy0 = std::max(d.y, 0.0f), cy1 = std::min(d.y + d.h, static_cast<float>(outH));
      if (cx1 <= cx0 || cy1 <= cy0 || u1 <= u0 || v1 <= v0) continue;
      const float ta = texelX(cx0), tb = texelX(cx1), sa = texelY(cy0), sb = texelY(cy1);
      const int s0 = static_cast<int>(std::floor(std::max(u0, std::min(ta, tb)) + 1e-3f));
      const int s1 = static_cast<int>(std::ceil(std::min(u1, std::max(ta, tb)) - 1e-3f));
      const int r0 = static_cast<int>(std::floor(std::max(v0, std::min(sa, sb)) + 1e-3f));
      const int r1 = static_cast<int>(std::ceil(std::min(v1, std::max(sa, sb)) - 1e-3f));
      if (s1 <= s0 || r1 <= r0) continue;
      const SDL_Rect src{s0, r0, s1 - s0, r1 - r0};
      const float dx0 = destX(static_cast<float>(s0)), dx1 = destX(static_cast<float>(s1));
      const float dy0 = destY(static_cast<float>(r0)), dy1 = destY(static_cast<float>(r1));
      SDL_FRect dest{std::min(dx0, dx1), std::min(dy0, dy1), std::abs(dx1 - dx0), std::abs(dy1 - dy0)};
      // Software copies that are scaled and cross the output's edge go through a scratch
      // picture of their whole size. For one far larger than the output (a magnified
      // ground) the destination is cut to the output, off by less than a texel.
      if (dest.w * dest.h > 2.0f * static_cast<float>(outW) * static_cast<float>(outH)) {
        dest = {cx0, cy0, cx1 - cx0, cy1 - cy0};
      }
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      // An opaque picture drawn opaque needs no blending, which software copies much faster.
      const bool replace = mode == SDL_BLENDMODE_BLEND && c.a == 255 && opaque_.contains(texture);
      SDL_SetTextureBlendMode(texture, replace ? SDL_BLENDMODE_NONE : mode);
      if (upright->flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &src, &dest);
      } else {
        SDL_RenderCopyExF(renderer_, texture, &src, &dest, 0, nullptr, upright->flip);
      }
      continue;
    }
    if (quarterTurned) {
      SDL_Vertex centre = points[q[0]];
      centre.position = {(points[q[0]].position.x + points[q[2]].position.x) / 2,
                         (points[q[0]].position.y + points[q[2]].position.y) / 2};
      centre.tex_coord = {(points[q[0]].tex_coord.x + points[q[2]].tex_coord.x) / 2,
                          (points[q[0]].tex_coord.y + points[q[2]].tex_coord.y) / 2};
      const int corners[4] = {q[0], q[1], q[2], q[5]};
      const int middle = static_cast<int>(points.size());
      points.push_back(centre);
      for (int i = 0; i < 4; ++i)
        triangles.insert(triangles.end(), {corners[i], corners[(i + 1) % 4], middle});
      continue;
    }
    triangles.insert(triangles.end(), q, q + 6);
  }
  triangles.insert(triangles.end(), indices.begin() + static_cast<std::ptrdiff_t>(quads * 6), indices.end());
  flush();
  if (texture != nullptr) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::RenderTarget(const std::string& name, SizeI size) {
  auto it = textures_.find(name);
  if (it != textures_.end() && it->second != nullptr) {
    const SizeI now = TextureSize(it->second);
    if (now.w == size.w && now.h == size.h) return it->second;
    opaque_.erase(it->second);
    SDL_DestroyTexture(it->second);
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

SDL_Texture* SdlRenderer::AddTexture(const std::string& name, SizeI size,
                                     const std::vector<std::uint8_t>& rgba) {
  if (auto it = textures_.find(name); it != textures_.end() && it->second != nullptr) {
    opaque_.erase(it->second);
    SDL_DestroyTexture(it->second);
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.w, size.h);
  if (texture != nullptr) {
    SDL_UpdateTexture(texture, nullptr, rgba.data(), size.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  textures_[name] = texture;
  return texture;
}

void SdlRenderer::SetTarget(SDL_Texture* target) { SDL_SetRenderTarget(renderer_, target); }

void SdlRenderer::SetClip(const std::optional<RectF>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(clip->y)),
                   static_cast<int>(std::ceil(clip->w)), static_cast<int>(std::ceil(clip->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.w, size.h, 32, size.w * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Console::Error("Screenshot could not be written: " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine::sdl
