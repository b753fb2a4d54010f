#include "engine/backends/sdl/sdl_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_window.h"

namespace engine::sdl {
namespace {

// Upright pictures drawn as geometry go through copies the renderer makes and keeps (opaque
// texels in the output's own format, scaled pictures reused across frames, tiles of a
// magnified picture). Each must give exactly the pixels of SDL's own copy of the picture.
// "rim" is 16 x 16: see-through at a border two texels wide, opaque and colourful inside.
// "patches" is 64 x 48 texels of random colours, see-through and half see-through at its
// bottom right corner.
template <int kWidth, int kHeight>
class Outputs : public testing::TestWithParam<bool> {
 protected:
  Outputs() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string art = std::string(VELLGARD_SOURCE_DIR) + "/tests/engine/art";
    // A window's surface has a pixel format of its own; the offscreen one is the pictures'.
    if (GetParam()) {
      WindowSettings settings;
      settings.width = kWidth;
      settings.height = kHeight;
      settings.resizable = false;
      settings.preferSoftwareRenderer = true;
      settings.artFolder = art;
      window = std::make_unique<SdlWindow>(settings);
    } else {
      offscreen = SdlRenderer::Offscreen(kWidth, kHeight, art);
    }
  }
  SdlRenderer& Renderer() const { return window ? window->renderer() : *offscreen; }

  struct Quad {
    const char* name;
    SDL_Rect texels;
    SDL_FRect dest;
    Rgba tint;
  };

  std::vector<std::uint8_t> Drawn(const Quad& q) {
    SdlRenderer& r = Renderer();
    r.Clear({40, 80, 120, 255});
    SDL_Texture* texture = r.Texture(q.name);
    const SizeI size = r.TextureSize(texture);
    const float u0 = static_cast<float>(q.texels.x) / size.w,
                u1 = static_cast<float>(q.texels.x + q.texels.w) / size.w;
    const float v0 = static_cast<float>(q.texels.y) / size.h,
                v1 = static_cast<float>(q.texels.y + q.texels.h) / size.h;
    const Color c{q.tint.r / 255.0f, q.tint.g / 255.0f, q.tint.b / 255.0f, q.tint.a / 255.0f};
    const SDL_FRect& d = q.dest;
    const std::vector<Vertex> vertices{{{d.x, d.y}, c, {u0, v0}},
                                       {{d.x + d.w, d.y}, c, {u1, v0}},
                                       {{d.x + d.w, d.y + d.h}, c, {u1, v1}},
                                       {{d.x, d.y + d.h}, c, {u0, v1}}};
    r.DrawGeometry(texture, vertices, {0, 1, 2, 0, 2, 3}, RenderView::Blend::Normal);
    return r.ReadPixels();
  }

  std::vector<std::uint8_t> Expected(const Quad& q) {
    SdlRenderer& r = Renderer();
    r.Clear({40, 80, 120, 255});
    SDL_Texture* texture = r.Texture(q.name);
    SDL_SetTextureColorMod(texture, q.tint.r, q.tint.g, q.tint.b);
    SDL_SetTextureAlphaMod(texture, q.tint.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(r.handle(), texture, &q.texels, &q.dest);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return r.ReadPixels();
  }

  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlRenderer> offscreen;
};

class RendererCopies : public Outputs<64, 64> {};

TEST_P(RendererCopies, GiveThePixelsOfAFreshCopy) {
  // Destinations over the output's edge by less than a texel: no texel is cut off there.
  const Quad cases[] = {
      {"rim", {2, 2, 12, 12}, {5.5f, 3.25f, 41.7f, 50.2f}, {255, 255, 255, 255}},   // opaque texels magnified
      {"rim", {2, 2, 12, 12}, {-1.5f, 10.0f, 48.0f, 30.0f}, {255, 255, 255, 255}},  // and over the edge
      {"rim", {0, 0, 16, 16}, {3.5f, 4.75f, 37.3f, 29.9f}, {255, 255, 255, 255}},   // with see-through texels
      {"rim", {0, 0, 16, 16}, {3.5f, 4.75f, 37.3f, 29.9f}, {200, 120, 255, 160}},  // tinted, half see-through
      {"rim", {0, 0, 16, 16}, {40.5f, 20.0f, 24.0f, 40.0f}, {255, 255, 255, 200}},   // over the edge
      {"rim", {1, 3, 13, 9}, {10.0f, 12.0f, 30.0f, 33.0f}, {255, 255, 255, 255}},    // a part of it
      {"rim", {0, 0, 16, 16}, {10.0f, 10.0f, 9.6f, 7.2f}, {255, 255, 255, 255}},     // shrunk
      {"halves", {0, 0, 16, 8}, {1.5f, 20.0f, 60.0f, 23.0f}, {255, 255, 255, 255}},  // an opaque picture
      {"halves", {0, 0, 16, 8}, {1.5f, 20.0f, 60.0f, 23.0f}, {255, 128, 128, 255}},  // tinted
  };
  for (const Quad& q : cases) {
    const auto expected = Expected(q);
    // The second draw finds what the first one kept.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(Drawn(q), expected) << q.name << " at " << q.dest.x << "," << q.dest.y << " round " << round;
    }
  }
}

TEST_P(RendererCopies, DrawUnturnedPicturesAsTheRotatingCopyDid) {
  struct Case {
    std::optional<RectF> source;
    RectF dest;
    Rgba tint;
  };
  const Case cases[] = {
      {std::nullopt, {5.5f, 3.25f, 41.7f, 50.2f}, {255, 255, 255, 255}},  // magnified, see-through rim
      {RectF{2, 2, 12, 12},
       {-1.5f, 10.0f, 48.0f, 30.0f},
       {255, 255, 255, 255}},                                             // opaque part, over the edge
      {std::nullopt, {3.5f, 4.75f, 37.3f, 29.9f}, {200, 120, 255, 160}},  // tinted, half see-through
      {RectF{1.2f, 2.7f, 13, 9}, {10, 12, 13, 9}, {255, 255, 255, 255}},  // unscaled, rounded source
      {std::nullopt, {10.0f, 10.0f, 9.6f, 7.2f}, {255, 255, 255, 255}},   // shrunk
  };
  SdlRenderer& r = Renderer();
  SDL_Texture* texture = r.Texture("rim");
  for (const Case& c : cases) {
    r.Clear({40, 80, 120, 255});
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);
    SDL_Rect src{};
    if (c.source)
      src = {static_cast<int>(std::lround(c.source->x)), static_cast<int>(std::lround(c.source->y)),
             static_cast<int>(std::lround(c.source->w)), static_cast<int>(std::lround(c.source->h))};
    const SDL_FRect dst{c.dest.x, c.dest.y, c.dest.w, c.dest.h};
    SDL_RenderCopyExF(r.handle(), texture, c.source ? &src : nullptr, &dst, 0, nullptr, SDL_FLIP_NONE);
    const auto expected = r.ReadPixels();
    for (int round = 0; round < 2; ++round) {
      r.Clear({40, 80, 120, 255});
      r.DrawTexture(texture, c.source, c.dest, c.tint);
      EXPECT_EQ(r.ReadPixels(), expected) << "at " << c.dest.x << "," << c.dest.y << " round " << round;
    }
  }
}

TEST_P(RendererCopies, DrawTurnedPicturesAsTurnedTriangles) {
  SdlRenderer& r = Renderer();
  SDL_Texture* texture = r.Texture("halves");
  const RectF dest{12.5f, 20.0f, 40.0f, 22.0f};
  const SDL_Color tint{255, 200, 120, 220};
  for (double degrees : {30.0, -47.0, 133.0, 250.0}) {
    const double turn = degrees * 3.14159265358979 / 180;
    std::vector<SDL_Vertex> corners;
    const float at[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    for (const auto& k : at) {
      const double x = k[0] * dest.w / 2, y = k[1] * dest.h / 2;
      corners.push_back({{static_cast<float>(dest.x + dest.w / 2 + x * std::cos(turn) - y * std::sin(turn)),
                          static_cast<float>(dest.y + dest.h / 2 + x * std::sin(turn) + y * std::cos(turn))},
                         tint,
                         {k[2], k[3]}});
    }
    r.Clear({40, 80, 120, 255});
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    for (int t = 0; t < 6; t += 3)
      SDL_RenderGeometry(r.handle(), texture, corners.data(), 4, &triangles[t], 3);
    const auto expected = r.ReadPixels();
    r.Clear({40, 80, 120, 255});
    r.DrawTexture(texture, std::nullopt, dest, {tint.r, tint.g, tint.b, tint.a}, degrees);
    const auto drawn = r.ReadPixels();
    // Corners computed in other precision may land a pixel apart: only a few edge pixels differ.
    int differ = 0, changed = 0;
    for (std::size_t i = 0; i < drawn.size(); i += 4) {
      differ += std::abs(drawn[i] - expected[i]) > 2 || std::abs(drawn[i + 1] - expected[i + 1]) > 2 ||
                std::abs(drawn[i + 2] - expected[i + 2]) > 2;
      changed += expected[i] != 40 || expected[i + 1] != 80;
    }
    EXPECT_GT(changed, 500) << degrees;
    EXPECT_LT(differ, changed / 50) << degrees;
  }
}

// Tiles are 256 output pixels a side, so they meet inside this output.
class MagnifiedCopies : public Outputs<300, 340> {
 protected:
  struct Case {
    const char* what;
    const char* name;
    SDL_Rect texels;
    // One destination a frame: the camera moving, the zoom changing.
    std::vector<SDL_FRect> frames;
    Rgba tint = {255, 255, 255, 255};
    std::optional<RectF> clip = std::nullopt;
    std::optional<SDL_Rect> viewport = std::nullopt;
  };
};

// Every frame against SDL's own copy of the whole picture, whether its tiles are made afresh
// or kept from the frames before.
TEST_P(MagnifiedCopies, GiveThePixelsOfTheRenderersOwnScaling) {
  auto moving = [](SDL_FRect from, float dx, float dy, int frames) {
    std::vector<SDL_FRect> all;
    for (int i = 0; i < frames; ++i) all.push_back({from.x + dx * i, from.y + dy * i, from.w, from.h});
    return all;
  };
  const SDL_Rect whole{0, 0, 64, 48};
  const Case cases[] = {
      {"magnified 16 times, tiles meeting in view", "patches", whole, {{-401.3f, -377.8f, 1003.6f, 801.2f}}},
      {"magnified 3 times", "patches", whole, {{-20.5f, -10.25f, 190.7f, 150.4f}}},
      {"the picture's top left edge in view", "patches", whole, {{37.6f, 21.3f, 2000.7f, 1500.2f}}},
      {"its bottom right, see-through, in view", "patches", whole, {{-1800.4f, -1300.9f, 2000.7f, 1500.2f}}},
      {"a part of it", "patches", {5, 7, 30, 20}, {{-100.3f, -50.7f, 700.2f, 650.9f}}},
      {"tinted, half see-through",
       "patches",
       whole,
       {{-1800.4f, -1300.9f, 2000.7f, 1500.2f}},
       {200, 120, 255, 160}},
      {"see-through border", "rim", {0, 0, 16, 16}, {{-120.2f, 40.7f, 600.3f, 500.5f}}},
      {"the camera moving a few pixels a frame", "patches", whole,
       moving({-601.7f, -522.1f, 1400.3f, 1150.6f}, 3.4f, -2.7f, 12)},
      {"and back over what it left", "patches", whole,
       moving({-301.7f, -422.1f, 1400.3f, 1150.6f}, -97.3f, 61.1f, 6)},
      {"the zoom changing and changing back",
       "patches",
       whole,
       {{-401.3f, -377.8f, 1003.6f, 801.2f},
        {-501.3f, -477.8f, 1203.6f, 961.2f},
        {-401.3f, -377.8f, 1003.6f, 801.2f}}},
      {"a clip rectangle",
       "patches",
       whole,
       {{-401.3f, -377.8f, 1003.6f, 801.2f}},
       {255, 255, 255, 255},
       RectF{40.5f, 30.2f, 150, 100}},
      {"a viewport",
       "patches",
       whole,
       {{-401.3f, -377.8f, 1003.6f, 801.2f}},
       {255, 255, 255, 255},
       std::nullopt,
       SDL_Rect{30, 20, 200, 250}},
  };
  SdlRenderer& r = Renderer();
  for (const Case& c : cases) {
    r.SetClip(c.clip);
    SDL_RenderSetViewport(r.handle(), c.viewport ? &*c.viewport : nullptr);
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      const Quad q{c.name, c.texels, c.frames[f], c.tint};
      const auto expected = Expected(q);
      ASSERT_EQ(Drawn(q), expected) << c.what << ", frame " << f;
    }
    r.SetClip(std::nullopt);
    SDL_RenderSetViewport(r.handle(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, RendererCopies, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Offscreen"; });
INSTANTIATE_TEST_SUITE_P(Outputs, MagnifiedCopies, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Offscreen"; });

}  // namespace
}  // namespace engine::sdl
