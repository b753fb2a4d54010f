#include "engine/backends/sdl/sdl_triangle_raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_context.h"
#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/sdl_window.h"

namespace engine::sdl {
namespace {

constexpr int kSize = 96;
constexpr SDL_Color kBackground{40, 80, 120, 255};

// Our triangles against SDL's own, drawn one triangle a call so that SDL fills each as a
// triangle. Interior pixels may differ by 2 a channel: that is the rounding by which SDL's own
// blends differ (each step divided by 255 in its per-pixel blit, shifted by 8 in its surface
// blits), so a build of SDL with other blitters still passes. Pixels within a pixel and a half
// of an edge may differ in full: SDL cuts corners to whole pixels, which moves an edge by up to
// a pixel. The seam test covers which pixels an edge gets.
class Triangles : public testing::TestWithParam<bool> {
 protected:
  Triangles() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    context = SdlContext::Acquire();
    // A window's surface has a pixel format of its own and no alpha; the offscreen one has.
    if (GetParam()) {
      window = SDL_CreateWindow("t", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
    }
    raster = std::make_unique<SdlTriangleRaster>(renderer, surface);
  }
  ~Triangles() override {
    for (auto& [texture, picture] : pictures) {
      SDL_DestroyTexture(texture);
      SDL_FreeSurface(picture);
    }
    SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }

  // The picture from the test art as a texture and as the texture's pixels.
  std::pair<SDL_Texture*, SDL_Surface*> Load(const std::string& name) {
    const std::string path = std::string(VELLGARD_SOURCE_DIR) + "/tests/engine/art/" + name + ".png";
    SDL_Surface* png = IMG_Load(path.c_str());
    EXPECT_NE(png, nullptr) << path;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, png);
    std::uint32_t format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(png, format, 0);
    SDL_FreeSurface(png);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pictures.emplace_back(texture, picture);
    return pictures.back();
  }

  struct Case {
    const char* what;
    const char* picture;  // null: plain colour
    SDL_Rect texels;
    SDL_FPoint centre, size;
    float degrees;
    SDL_Color tint;
    bool shaded;        // the corners' colours differ
    SDL_Rect clip;      // none when empty
    SDL_Rect viewport;  // the whole output when empty
  };

  // A turned quad as two triangles, corners clockwise from the top left.
  static std::vector<SDL_Vertex> Quad(const Case& c, int pictureW, int pictureH) {
    const float rad = c.degrees * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    const float hx = c.size.x / 2, hy = c.size.y / 2;
    const float corner[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    const float w = static_cast<float>(std::max(pictureW, 1)), h = static_cast<float>(std::max(pictureH, 1));
    const float u0 = c.texels.x / w, u1 = (c.texels.x + c.texels.w) / w;
    const float v0 = c.texels.y / h, v1 = (c.texels.y + c.texels.h) / h;
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const SDL_Color shades[4] = {
        {255, 40, 40, 255}, {40, 255, 40, 200}, {40, 40, 255, 120}, {255, 255, 40, 60}};
    std::vector<SDL_Vertex> points;
    for (int i = 0; i < 4; ++i) {
      const float x = corner[i][0] * cs - corner[i][1] * sn, y = corner[i][0] * sn + corner[i][1] * cs;
      points.push_back(
          {{c.centre.x + x, c.centre.y + y}, c.shaded ? shades[i] : c.tint, {uv[i][0], uv[i][1]}});
    }
    return points;
  }

  void Prepare(const Case& c) {
    SDL_RenderSetViewport(renderer, c.viewport.w > 0 ? &c.viewport : nullptr);
    SDL_RenderSetClipRect(renderer, c.clip.w > 0 ? &c.clip : nullptr);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  std::vector<std::uint8_t> Pixels() {
    SDL_RenderSetViewport(renderer, nullptr);
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSize * 4);
    return pixels;
  }

  // Distance from the point to the segment a-b.
  static float Distance(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
  }

  // Pixels whose centre lies within 1.5 pixels of an edge of the quad's triangles.
  static std::vector<bool> NearEdges(const std::vector<SDL_Vertex>& points, const SDL_Rect& viewport) {
    std::vector<bool> near(kSize * kSize, false);
    const int edges[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const SDL_FPoint p{x + 0.5f - viewport.x, y + 0.5f - viewport.y};
        for (const auto& e : edges) {
          if (Distance(p, points[e[0]].position, points[e[1]].position) < 1.5f) near[y * kSize + x] = true;
        }
      }
    }
    return near;
  }

  // Whether the pixel's centre lies inside the quad, farther than 1.5 pixels from its sides.
  static bool WellInside(const std::vector<SDL_Vertex>& points, int x, int y) {
    const SDL_FPoint p{x + 0.5f, y + 0.5f};
    int positive = 0;
    for (int i = 0; i < 4; ++i) {
      const SDL_FPoint a = points[i].position, b = points[(i + 1) % 4].position;
      if (Distance(p, a, b) < 1.5f) return false;
      positive += (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0;
    }
    return positive == 0 || positive == 4;
  }

  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<SdlContext> context;
  std::unique_ptr<SdlTriangleRaster> raster;
  std::vector<std::pair<SDL_Texture*, SDL_Surface*>> pictures;
};

const std::vector<int> kTwoTriangles{0, 1, 2, 0, 2, 3};

TEST_P(Triangles, GiveThePixelsOfSdlsTriangles) {
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color tint{200, 120, 255, 160};
  const Triangles::Case cases[] = {
      {"upright", "rim", {0, 0, 16, 16}, {40, 44}, {50, 38}, 0, white, false, {}, {}},
      {"quarter turn", "rim", {0, 0, 16, 16}, {48, 48}, {60, 30}, 90, white, false, {}, {}},
      {"45 degrees", "rim", {0, 0, 16, 16}, {48, 47}, {55, 55}, 45, white, false, {}, {}},
      {"odd angle, fractions",
       "rim",
       {0, 0, 16, 16},
       {47.3f, 45.8f},
       {61.7f, 33.2f},
       17.5f,
       white,
       false,
       {},
       {}},
      {"backwards (anticlockwise)", "rim", {0, 0, 16, 16}, {50, 40}, {-44, 52}, 200, white, false, {}, {}},
      {"tinted, half see-through", "rim", {0, 0, 16, 16}, {48, 48}, {58, 58}, 33, tint, false, {}, {}},
      {"corner colours", "rim", {0, 0, 16, 16}, {48, 48}, {58, 58}, -28, white, true, {}, {}},
      {"a part of the picture", "rim", {1, 3, 13, 9}, {45, 50}, {70, 40}, 120, white, false, {}, {}},
      {"opaque picture shrunk", "halves", {0, 0, 16, 8}, {30, 30}, {11, 7}, 61, white, false, {}, {}},
      {"over the output's edge", "halves", {0, 0, 16, 8}, {88, 10}, {60, 40}, 150, tint, false, {}, {}},
      {"clipped", "rim", {0, 0, 16, 16}, {48, 48}, {70, 70}, 10, white, false, {20, 25, 40, 33}, {}},
      {"in a viewport, clipped",
       "rim",
       {0, 0, 16, 16},
       {30, 30},
       {50, 50},
       70,
       tint,
       false,
       {5, 0, 30, 60},
       {17, 9, 60, 70}},
      {"plain colour", nullptr, {}, {48, 48}, {60, 40}, 31, {220, 30, 90, 255}, false, {}, {}},
      {"plain, see-through", nullptr, {}, {48, 48}, {60, 40}, 160, {220, 230, 20, 100}, false, {}, {}},
      {"plain, corner colours", nullptr, {}, {48, 48}, {66, 44}, 12, white, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto [texture, picture] =
        c.picture != nullptr ? Load(c.picture) : std::pair<SDL_Texture*, SDL_Surface*>{nullptr, nullptr};
    const auto points = Quad(c, picture ? picture->w : 1, picture ? picture->h : 1);
    Prepare(c);
    for (std::size_t t = 0; t < kTwoTriangles.size(); t += 3)
      SDL_RenderGeometry(renderer, texture, points.data(), 4, &kTwoTriangles[t], 3);
    const auto expected = Pixels();
    Prepare(c);
    ASSERT_TRUE(raster->DrawBlended(picture, points, kTwoTriangles));
    const auto drawn = Pixels();

    const auto near = NearEdges(points, c.viewport);
    int worst = 0, edgeDiffs = 0, changed = 0;
    for (std::size_t i = 0; i < drawn.size(); i += 4) {
      int diff = 0;
      for (int k = 0; k < 3; ++k) diff = std::max(diff, std::abs(drawn[i + k] - expected[i + k]));
      if (near[i / 4]) {
        edgeDiffs += diff > 2;
      } else {
        worst = std::max(worst, diff);
      }
      changed += expected[i] != kBackground.r || expected[i + 1] != kBackground.g;
    }
    EXPECT_LE(worst, 2);
    EXPECT_GT(changed, 50) << "the case draws something";
    // Edge pixels may differ, but an edge must not be lost.
    EXPECT_LT(edgeDiffs, changed / 20);
  }
}

TEST_P(Triangles, DrawEachPixelOfAQuadOnce) {
  // Half see-through over a contrasting background: a pixel drawn twice is darker, one left
  // out keeps the background. Corners on whole and on fractional pixels, turned both ways.
  const auto [texture, picture] = Load("white");
  for (float degrees : {0.0f, 37.0f, 90.0f, 143.0f, 211.0f}) {
    for (const char* kind : {"plain", "textured"}) {
      SCOPED_TRACE(std::to_string(degrees) + " " + kind);
      const bool textured = std::string(kind) == "textured";
      const Case c{"", nullptr, {0, 0, 1, 1}, {48.3f, 47.6f}, {61.4f, 44.8f}, degrees, {0, 0, 0, 128}, false,
                   {}, {}};
      const auto points = Quad(c, 1, 1);
      Prepare(c);
      ASSERT_TRUE(raster->DrawBlended(textured ? picture : nullptr, points, kTwoTriangles));
      const auto drawn = Pixels();
      // One blend of black at half alpha over the background halves each channel.
      int twice = 0, missed = 0;
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          const std::uint8_t* p = &drawn[(y * kSize + x) * 4];
          const bool once =
              std::abs(p[0] - kBackground.r / 2) <= 1 && std::abs(p[2] - kBackground.b / 2) <= 1;
          const bool untouched = p[0] == kBackground.r && p[2] == kBackground.b;
          twice += !once && !untouched;
          missed += !once && WellInside(points, x, y);
        }
      }
      EXPECT_EQ(twice, 0);
      EXPECT_EQ(missed, 0);
    }
  }
}

TEST_P(Triangles, LeaveRenderTargetsToSdl) {
  const auto [texture, picture] = Load("rim");
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
  const Case c{"", "rim", {0, 0, 16, 16}, {48, 48}, {50, 50}, 30, {255, 255, 255, 255}, false, {}, {}};
  const auto points = Quad(c, picture->w, picture->h);
  Prepare(c);
  const auto before = Pixels();
  SDL_SetRenderTarget(renderer, target);
  EXPECT_FALSE(raster->DrawBlended(picture, points, kTwoTriangles));
  SDL_SetRenderTarget(renderer, nullptr);
  EXPECT_EQ(Pixels(), before);
  SDL_DestroyTexture(target);
}

INSTANTIATE_TEST_SUITE_P(Outputs, Triangles, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Offscreen"; });

// Turned sprites drawn through the renderer, onto its output and into a render target, give
// SDL's pixels.
TEST(RendererTriangles, DrawTurnedPicturesAsSdlDoes) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::string art = std::string(VELLGARD_SOURCE_DIR) + "/tests/engine/art";
  auto r = SdlRenderer::Offscreen(kSize, kSize, art);
  SDL_Texture* texture = r->Texture("rim");
  SDL_Texture* target = r->RenderTarget("@t", {kSize, kSize});
  for (SDL_Texture* into : {static_cast<SDL_Texture*>(nullptr), target}) {
    SCOPED_TRACE(into ? "render target" : "output");
    const Color tint{0.9f, 0.5f, 1, 0.8f};
    const SDL_Color t{tint.R8(), tint.G8(), tint.B8(), tint.A8()};
    const std::vector<Vertex> vertices{{{30, 10}, tint, {0, 0}},
                                       {{80, 35}, tint, {1, 0}},
                                       {{55, 85}, tint, {1, 1}},
                                       {{5, 60}, tint, {0, 1}}};
    std::vector<SDL_Vertex> points;
    for (const auto& v : vertices) points.push_back({{v.position.x, v.position.y}, t, {v.uv.x, v.uv.y}});
    auto draw = [&](bool ours) {
      r->SetTarget(into);
      r->Clear({40, 80, 120, 255});
      if (ours) {
        r->DrawGeometry(texture, vertices, kTwoTriangles, RenderView::Blend::Normal);
      } else {
        for (std::size_t i = 0; i < kTwoTriangles.size(); i += 3)
          SDL_RenderGeometry(r->handle(), texture, points.data(), 4, &kTwoTriangles[i], 3);
      }
      r->SetTarget(nullptr);
      if (into != nullptr) SDL_RenderCopy(r->handle(), into, nullptr, nullptr);
      return r->ReadPixels();
    };
    const auto expected = draw(false);
    EXPECT_EQ(draw(true), expected);
  }
}

}  // namespace
}  // namespace engine::sdl
