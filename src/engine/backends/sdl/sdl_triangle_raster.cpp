#include "engine/backends/sdl/sdl_triangle_raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdl {

namespace {

// The renderer keeps triangle corners in fixed point with one bit below the pixel, so that
// pixel centres lie on the grid.
constexpr int kFixedBits = 1;
// Corners farther out than this are left to SDL, which also takes them.
constexpr float kFarthest = 1 << 24;

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

// Where the 8-bit channels sit in a 32-bit pixel.
struct Channels {
  int r, g, b, a;
  bool alpha;
  // Without alpha a pixel reads as opaque and is written without it; masks spare a branch.
  std::uint32_t keep = alpha ? 0xff : 0, opaque = alpha ? 0 : 0xff;

  static bool Of(const SDL_PixelFormat* f, Channels& out) {
    if (f->BytesPerPixel != 4 || f->Rloss != 0 || f->Gloss != 0 || f->Bloss != 0) return false;
    if (f->Amask != 0 && f->Aloss != 0) return false;
    out = {f->Rshift, f->Gshift, f->Bshift, f->Ashift, f->Amask != 0};
    return true;
  }
  std::uint32_t A(std::uint32_t p) const { return ((p >> a) & keep) | opaque; }
  std::uint32_t Pack(std::uint32_t R, std::uint32_t G, std::uint32_t B, std::uint32_t A) const {
    return (R << r) | (G << g) | (B << b) | ((A & keep) << a);
  }
};

struct Corner {
  std::int64_t x, y;  // fixed point
  std::int64_t u, v;  // texel
  SDL_Color color;
};

std::int64_t Cross(const Corner& a, const Corner& b, std::int64_t x, std::int64_t y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Pixel centres on an edge belong to the triangle only on its top and left edges, so that two
// triangles sharing an edge draw each pixel once.
bool TopLeft(const Corner& a, const Corner& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / d) of a numerator that grows by the same step from pixel to pixel, without a
// division a pixel.
class Stepper {
 public:
  Stepper(std::int64_t step, std::int64_t d) : d_(d), dq_(FloorDiv(step, d)), dr_(step - dq_ * d) {}
  void Start(std::int64_t n) {
    q_ = FloorDiv(n, d_);
    r_ = n - q_ * d_;
  }
  std::int64_t Value() const { return q_; }
  void Next() {
    r_ += dr_;
    const bool carry = r_ >= d_;
    r_ -= carry ? d_ : 0;
    q_ += dq_ + carry;
  }

 private:
  std::int64_t d_, dq_, dr_, q_ = 0, r_ = 0;
};

// One triangle set up for walking: its three edge functions (w0 against the edge opposite
// corner 0, ...), positive inside, at the centre of the first pixel of the box and per pixel.
struct Walk {
  SDL_Rect box;
  std::int64_t area;
  std::int64_t row[3], dx[3], dy[3], bias[3];

  bool Prepare(const Corner* c, const SDL_Rect& clip) {
    area = Cross(c[0], c[1], c[2].x, c[2].y);
    if (area == 0) return false;
    const std::int64_t x0 = std::min({c[0].x, c[1].x, c[2].x}), x1 = std::max({c[0].x, c[1].x, c[2].x});
    const std::int64_t y0 = std::min({c[0].y, c[1].y, c[2].y}), y1 = std::max({c[0].y, c[1].y, c[2].y});
    const SDL_Rect bounds{static_cast<int>(x0 >> kFixedBits), static_cast<int>(y0 >> kFixedBits),
                          static_cast<int>((x1 - x0) >> kFixedBits),
                          static_cast<int>((y1 - y0) >> kFixedBits)};
    if (!SDL_IntersectRect(&bounds, &clip, &box)) return false;
    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area *= sign;
    const std::int64_t px = (std::int64_t{box.x} << kFixedBits) + (1 << kFixedBits) / 2;
    const std::int64_t py = (std::int64_t{box.y} << kFixedBits) + (1 << kFixedBits) / 2;
    for (int k = 0; k < 3; ++k) {
      const Corner& a = c[(k + 1) % 3];
      const Corner& b = c[(k + 2) % 3];
      row[k] = sign * Cross(a, b, px, py);
      dx[k] = sign * ((a.y - b.y) << kFixedBits);
      dy[k] = sign * ((b.x - a.x) << kFixedBits);
      bias[k] = TopLeft(a, b, clockwise) ? 0 : -1;
    }
    return true;
  }

  // Calls span(pixel, count, w) for each row's run of pixels inside, w the edge functions at
  // its first pixel.
  template <typename Span>
  void Rows(SDL_Surface* target, Span&& span) const {
    std::int64_t w[3] = {row[0], row[1], row[2]};
    auto* line =
        static_cast<std::uint8_t*>(target->pixels) + static_cast<std::ptrdiff_t>(box.y) * target->pitch;
    for (int y = 0; y < box.h; ++y, line += target->pitch) {
      std::int64_t lo = 0, hi = box.w - 1;
      for (int k = 0; k < 3 && lo <= hi; ++k) {
        const std::int64_t have = w[k] + bias[k];
        if (dx[k] > 0) {
          lo = std::max(lo, -FloorDiv(have, dx[k]));
        } else if (dx[k] < 0) {
          hi = std::min(hi, FloorDiv(have, -dx[k]));
        } else if (have < 0) {
          hi = -1;
        }
      }
      if (lo <= hi) {
        const std::int64_t at[3] = {w[0] + lo * dx[0], w[1] + lo * dx[1], w[2] + lo * dx[2]};
        span(reinterpret_cast<std::uint32_t*>(line) + box.x + lo, static_cast<int>(hi - lo + 1), at);
      }
      for (int k = 0; k < 3; ++k) w[k] += dy[k];
    }
  }
};

// A value given at the corners, interpolated from pixel to pixel as the renderer does.
class Interpolated {
 public:
  Interpolated(const Walk& t, std::int64_t c0, std::int64_t c1, std::int64_t c2)
      : c0_(c0), c1_(c1), c2_(c2), step_(t.dx[0] * c0 + t.dx[1] * c1 + t.dx[2] * c2, t.area) {}
  void Start(const std::int64_t* w) { step_.Start(w[0] * c0_ + w[1] * c1_ + w[2] * c2_); }
  std::uint32_t Value() const { return static_cast<std::uint32_t>(step_.Value()); }
  void Next() { step_.Next(); }

 private:
  std::int64_t c0_, c1_, c2_;
  Stepper step_;
};

// The renderer's per-pixel blend of a tinted texel over a pixel: straight alpha, each step
// divided by 255. The pixel is left as it is where the tinted texel is fully see-through.
// Untinted, the tint's steps change nothing and are left out.
template <bool kTinted>
[[gnu::always_inline]] inline void BlendTexel(std::uint32_t s, std::uint32_t& d, Channels src, Channels dst,
                                              std::uint32_t mr, std::uint32_t mg, std::uint32_t mb,
                                              std::uint32_t ma) {
  std::uint32_t a = src.A(s);
  std::uint32_t r = (s >> src.r) & 0xff, g = (s >> src.g) & 0xff, b = (s >> src.b) & 0xff;
  if constexpr (kTinted) {
    a = a * ma / 255;
    r = r * mr / 255, g = g * mg / 255, b = b * mb / 255;
  }
  if (a == 0) return;
  if (a == 255) {
    d = dst.Pack(r, g, b, 255);
    return;
  }
  r = r * a / 255, g = g * a / 255, b = b * a / 255;
  const std::uint32_t k = 255 - a;
  d = dst.Pack(r + k * ((d >> dst.r) & 0xff) / 255, g + k * ((d >> dst.g) & 0xff) / 255,
               b + k * ((d >> dst.b) & 0xff) / 255, a + k * dst.A(d) / 255);
}

// One row's run of a textured triangle. The channel layouts are copies: the pixels written
// could otherwise alias them and have them read again for every pixel.
template <bool kShaded, bool kTinted>
void TexturedSpan(std::uint32_t* pixel, int count, const std::int64_t* w, const SDL_Surface* picture,
                  Channels src, Channels dst, SDL_Color tint, Interpolated& u, Interpolated& v,
                  Interpolated* shade) {
  const auto* texels = static_cast<const std::uint8_t*>(picture->pixels);
  const std::ptrdiff_t pitch = picture->pitch;
  u.Start(w), v.Start(w);
  if constexpr (kShaded) {
    for (int k = 0; k < 4; ++k) shade[k].Start(w);
  }
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = reinterpret_cast<const std::uint32_t*>(
        texels + static_cast<std::ptrdiff_t>(v.Value()) * pitch)[u.Value()];
    if constexpr (kShaded) {
      BlendTexel<true>(s, pixel[i], src, dst, shade[0].Value(), shade[1].Value(), shade[2].Value(),
                       shade[3].Value());
      for (int k = 0; k < 4; ++k) shade[k].Next();
    } else {
      BlendTexel<kTinted>(s, pixel[i], src, dst, tint.r, tint.g, tint.b, tint.a);
    }
    u.Next(), v.Next();
  }
}

// The blend SDL's surface blit gives a plain colour (as the scratch surface holds it) over a
// pixel: channels scaled by the alpha and shifted down by 8.
// The target's channels are laid out as the scratch's (its alpha byte unused where it has none).
std::uint32_t ColourBlend(std::uint32_t colour, std::uint32_t a, std::uint32_t d, const Channels& scratch) {
  if (a == 255) return colour;
  const std::uint32_t k = 255 - a;
  auto mix = [&](int shift) {
    return (((colour >> shift) & 0xff) * a >> 8) + (((d >> shift) & 0xff) * k >> 8);
  };
  const std::uint32_t alpha = (a * 255 >> 8) + (((d >> scratch.a) & 0xff) * k >> 8);
  return (mix(scratch.r) << scratch.r) | (mix(scratch.g) << scratch.g) | (mix(scratch.b) << scratch.b) |
         (alpha << scratch.a);
}

}  // namespace

SdlTriangleRaster::SdlTriangleRaster(SDL_Renderer* renderer, SDL_Surface* offscreen)
    : renderer_(renderer), offscreen_(offscreen) {}

bool SdlTriangleRaster::DrawBlended(SDL_Surface* picture, const std::vector<SDL_Vertex>& points,
                                    const std::vector<int>& indices) {
  if (indices.empty() || indices.size() % 3 != 0 || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  SDL_Surface* target = offscreen_;
  if (target == nullptr) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  }
  Channels dst{}, src{};
  if (target == nullptr || !Channels::Of(target->format, dst)) return false;
  if (picture != nullptr && !Channels::Of(picture->format, src)) return false;
  // Plain colours go through a scratch surface of the target's format, or of ARGB8888 where the
  // target has no alpha; only where both lay out red, green and blue alike is the blend above SDL's.
  const Channels scratch = dst.alpha ? dst : Channels{16, 8, 0, 24, true};
  if (picture == nullptr &&
      (scratch.r != dst.r || scratch.g != dst.g || scratch.b != dst.b || scratch.a != 24))
    return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  if (scaleX != 1 || scaleY != 1) return false;
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return false;
    const SDL_Vertex& p = points[static_cast<std::size_t>(i)];
    if (!(std::abs(p.position.x) < kFarthest && std::abs(p.position.y) < kFarthest)) return false;
    if (picture != nullptr && !(std::abs(p.tex_coord.x) < kFarthest && std::abs(p.tex_coord.y) < kFarthest))
      return false;
  }

  // Drawing the renderer has queued lands first.
  SDL_RenderFlush(renderer_);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  SDL_Rect clip = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect inView{};
    SDL_RenderGetClipRect(renderer_, &inView);
    inView.x += view.x;
    inView.y += view.y;
    SDL_IntersectRect(&view, &inView, &clip);
  }
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (!SDL_IntersectRect(&clip, &whole, &clip)) return true;

  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  if (picture != nullptr && SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) != 0) {
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return false;
  }
  for (std::size_t t = 0; t < indices.size(); t += 3) {
    Corner c[3];
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex& p = points[static_cast<std::size_t>(indices[t + k])];
      c[k].x = (static_cast<std::int64_t>(static_cast<int>(p.position.x)) + view.x) * (1 << kFixedBits);
      c[k].y = (static_cast<std::int64_t>(static_cast<int>(p.position.y)) + view.y) * (1 << kFixedBits);
      if (picture != nullptr) {
        c[k].u = static_cast<int>(p.tex_coord.x * static_cast<float>(picture->w));
        c[k].v = static_cast<int>(p.tex_coord.y * static_cast<float>(picture->h));
      }
      c[k].color = p.color;
    }
    Walk walk;
    if (!walk.Prepare(c, clip)) continue;
    const auto same = [](const SDL_Color& a, const SDL_Color& b) {
      return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const bool uniform = same(c[0].color, c[1].color) && same(c[1].color, c[2].color);
    // Red, green, blue and alpha of the corners' colours.
    Interpolated shade[4] = {{walk, c[0].color.r, c[1].color.r, c[2].color.r},
                             {walk, c[0].color.g, c[1].color.g, c[2].color.g},
                             {walk, c[0].color.b, c[1].color.b, c[2].color.b},
                             {walk, c[0].color.a, c[1].color.a, c[2].color.a}};

    if (picture == nullptr) {
      walk.Rows(target, [&](std::uint32_t* pixel, int count, const std::int64_t* w) {
        if (uniform) {
          const SDL_Color k = c[0].color;
          if (k.a == 0) return;
          const std::uint32_t colour = scratch.Pack(k.r, k.g, k.b, k.a);
          for (int i = 0; i < count; ++i) pixel[i] = ColourBlend(colour, k.a, pixel[i], scratch);
          return;
        }
        for (auto& channel : shade) channel.Start(w);
        for (int i = 0; i < count; ++i) {
          const std::uint32_t alpha = shade[3].Value();
          if (alpha != 0)
            pixel[i] = ColourBlend(scratch.Pack(shade[0].Value(), shade[1].Value(), shade[2].Value(), alpha),
                                   alpha, pixel[i], scratch);
          for (auto& channel : shade) channel.Next();
        }
      });
      continue;
    }
    // The corners at the far end of the picture point at its last texels, not past them.
    const std::int64_t maxU = std::max({c[0].u, c[1].u, c[2].u}), minU = std::min({c[0].u, c[1].u, c[2].u});
    const std::int64_t maxV = std::max({c[0].v, c[1].v, c[2].v}), minV = std::min({c[0].v, c[1].v, c[2].v});
    for (Corner& k : c) {
      if (maxU > minU && k.u == maxU) --k.u;
      if (maxV > minV && k.v == maxV) --k.v;
      // Texels outside the picture are never read.
      k.u = std::clamp<std::int64_t>(k.u, 0, picture->w - 1);
      k.v = std::clamp<std::int64_t>(k.v, 0, picture->h - 1);
    }
    Interpolated u(walk, c[0].u, c[1].u, c[2].u);
    Interpolated v(walk, c[0].v, c[1].v, c[2].v);
    walk.Rows(target, [&](std::uint32_t* pixel, int count, const std::int64_t* w) {
      const SDL_Color k = c[0].color;
      if (!uniform) {
        TexturedSpan<true, true>(pixel, count, w, picture, src, dst, k, u, v, shade);
      } else if (k.r == 255 && k.g == 255 && k.b == 255 && k.a == 255) {
        TexturedSpan<false, false>(pixel, count, w, picture, src, dst, k, u, v, shade);
      } else {
        TexturedSpan<false, true>(pixel, count, w, picture, src, dst, k, u, v, shade);
      }
    });
  }
  if (picture != nullptr && SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

}  // namespace engine::sdl
