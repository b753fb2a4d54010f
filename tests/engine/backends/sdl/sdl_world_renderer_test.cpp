#include "engine/backends/sdl/sdl_world_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/engine_test_support.h"
#include "engine/game_object.h"
#include "engine/light_2d.h"
#include "engine/light_collider_2d.h"
#include "engine/lighting_2d.h"
#include "engine/objects.h"
#include "engine/post_process_volume.h"
#include "engine/screen.h"
#include "engine/sorting_layer.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"

namespace engine::sdl {
namespace {

constexpr int kSize = 200;

struct Pixel {
  int r, g, b;
};

// Draws the world with the software renderer on a surface of its own and reads it back.
// The camera shows 10 x 10 units: 20 pixels per unit, the origin at the centre.
class WorldRender : public testing::Test {
 protected:
  WorldRender() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string art = std::string(VELLGARD_SOURCE_DIR) + "/tests/engine/art";
    Sprite::SetArtFolder(art);
    renderer = SdlRenderer::Offscreen(kSize, kSize, art);
    world = std::make_unique<SdlWorldRenderer>(*renderer);
    Screen::SetSize(kSize, kSize);
    camera = &GameObject::Create("Camera").AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(Color::Black());
  }
  ~WorldRender() override {
    Lighting2D::SetDarkness(0);
    Sprite::SetArtFolder("content/art");
  }

  // A sprite of w x h units at (x, y): the white picture unless another is named.
  SpriteRenderer& Square(float x, float y, float w, float h, Color color,
                         const std::string& picture = "white") {
    auto& go = GameObject::Create(picture);
    go.transform().SetPosition({x, y});
    auto& r = go.AddComponent<SpriteRenderer>(Sprite::Load(picture));
    const Vector2 native = r.sprite()->size();
    go.transform().SetLocalScale({w / native.x, h / native.y, 1});
    r.SetColor(color);
    return r;
  }

  void Render(const std::string& file) {
    renderer->Clear({0, 0, 0, 255});
    world->Render();
    pixels = renderer->ReadPixels();
    const char* dir = std::getenv("VELLGARD_SCREENS_DIR");
    const auto folder = dir != nullptr ? std::filesystem::path(dir)
                                       : std::filesystem::temp_directory_path() / "vellgard-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer->SavePng((folder / file).string()));
  }
  // The pixel at world point (x, y).
  Pixel At(float x, float y) const {
    const int px = static_cast<int>(kSize / 2 + x * 20), py = static_cast<int>(kSize / 2 - y * 20);
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * kSize + px) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels of the world rectangle that pass the test.
  int Count(float x0, float y0, float x1, float y1, const std::function<bool(Pixel)>& test) const {
    int n = 0;
    for (float y = y0 + 0.025f; y < y1; y += 0.05f) {
      for (float x = x0 + 0.025f; x < x1; x += 0.05f) n += test(At(x, y));
    }
    return n;
  }

  Engine engine;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<SdlWorldRenderer> world;
  Camera* camera = nullptr;
  std::vector<std::uint8_t> pixels;
};

bool Lit(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

TEST_F(WorldRender, SortingLayerThenOrderDecidesWhatIsOnTop) {
  struct Case {
    int redOrder, blueOrder;
    const char* redLayer;
    bool redOnTop;
  };
  const Case cases[] = {{1, 0, "Default", true}, {0, 1, "Default", false}, {5, 0, "Ground", false}};
  SortingLayer::SetNames({"Ground", "Default"});
  for (const auto& c : cases) {
    auto& red = Square(0, 0, 4, 4, {1, 0, 0, 1});
    auto& blue = Square(1, 1, 4, 4, {0, 0, 1, 1});
    red.SetSortingLayerName(c.redLayer);
    red.SetSortingOrder(c.redOrder);
    blue.SetSortingOrder(c.blueOrder);
    Render("world_sorting.png");
    const Pixel overlap = At(0.5f, 0.5f);
    EXPECT_EQ(overlap.r > 200, c.redOnTop) << c.redOrder << " " << c.redLayer;
    EXPECT_EQ(overlap.b > 200, !c.redOnTop) << c.redOrder << " " << c.redLayer;
    EXPECT_GT(At(-1.5f, -1.5f).r, 200);  // red where only red is
    DestroyImmediate(red.gameObject());
    DestroyImmediate(blue.gameObject());
  }
  SortingLayer::SetNames({});
}

TEST_F(WorldRender, SpritesFollowPivotFlipAndRotation) {
  // "halves": red left, blue right; pivot at the centre.
  auto& r = Square(0, 0, 8, 4, Color::White(), "halves");
  Render("world_flip_before.png");
  EXPECT_GT(At(-2, 0).r, 200);
  EXPECT_GT(At(2, 0).b, 200);
  r.SetFlipX(true);
  Render("world_flip.png");
  EXPECT_GT(At(-2, 0).b, 200);
  EXPECT_GT(At(2, 0).r, 200);
  r.SetFlipX(false);
  r.transform().SetEulerAngles({0, 0, 90});  // counter-clockwise: the left half goes down
  Render("world_rotated.png");
  EXPECT_GT(At(0, -2).r, 200);
  EXPECT_GT(At(0, 2).b, 200);
  EXPECT_LT(At(3, 0).r + At(3, 0).b, 20);
}

TEST_F(WorldRender, RadialFillShowsTheArcClockwiseFromTheTop) {
  for (float ratio : {0.25f, 0.75f}) {
    auto& r = Square(0, 0, 8, 8, Color::White());
    r.material().SetShader(Material::Shader::RadialFill);
    r.material().SetFloat("_Arc2", (1 - ratio) * 360);
    Render(ratio < 0.5f ? "world_arc_25.png" : "world_arc_75.png");
    const int lit = Count(-4, -4, 4, 4, Lit);
    const int all = 160 * 160;
    EXPECT_NEAR(static_cast<float>(lit) / all, ratio, 0.02f) << ratio;
    // The first quarter is the top-right one.
    EXPECT_TRUE(Lit(At(2, 2))) << ratio;
    EXPECT_EQ(Lit(At(2, -2)), ratio > 0.5f) << ratio;
    EXPECT_EQ(Lit(At(-2, -2)), ratio > 0.5f) << ratio;
    EXPECT_FALSE(Lit(At(-2, 2))) << ratio;
    DestroyImmediate(r.gameObject());
  }
}

TEST_F(WorldRender, TintAndVignetteShowInThePixels) {
  Square(0, 0, 10, 10, Color::White());
  auto& volume = camera->gameObject().AddComponent<PostProcessVolume>();
  auto& profile = *volume.sharedProfile();
  Render("world_plain.png");
  EXPECT_TRUE(Lit(At(0, 0)));
  EXPECT_TRUE(Lit(At(-4.9f, 4.9f)));

  profile.colorGrading.active = true;
  profile.colorGrading.tint = 100;  // magenta: green goes
  Render("world_tint_magenta.png");
  Pixel centre = At(0, 0);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 140);
  EXPECT_GT(centre.b, 200);
  profile.colorGrading.tint = -100;  // green: red and blue go
  Render("world_tint_green.png");
  centre = At(0, 0);
  EXPECT_LT(centre.r, 140);
  EXPECT_GT(centre.g, 200);

  profile.colorGrading.active = false;
  profile.vignette.active = true;
  profile.vignette.intensity = 0.8f;
  Render("world_vignette.png");
  EXPECT_TRUE(Lit(At(0, 0)));
  const Pixel corner = At(-4.9f, 4.9f);
  EXPECT_LT(corner.r, 90);
  EXPECT_GT(At(-2.5f, 0).r, corner.r);
}

TEST_F(WorldRender, ChromaticAberrationPartsTheChannelsOfAnEdge) {
  Square(0, 0, 1, 10, Color::White());
  auto& profile = *camera->gameObject().AddComponent<PostProcessVolume>().sharedProfile();
  profile.chromaticAberration.active = true;
  profile.chromaticAberration.intensity = 1;  // 2 pixels at this width
  Render("world_aberration.png");
  // Left of the bar only red arrives, right of it only blue.
  const Pixel left = At(-0.5f - 0.05f, 0), right = At(0.5f + 0.05f, 0);
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.g + left.b, 20);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r + right.g, 20);
  EXPECT_TRUE(Lit(At(0, 0)));
}

TEST_F(WorldRender, ALightBrightensItsAreaAndAColliderShadowsIt) {
  Square(0, 0, 10, 10, Color::White());
  Lighting2D::SetDarkness(0.8f);
  auto& light = GameObject::Create("Light").AddComponent<Light2D>();
  light.transform().SetPosition({-2, 0});
  light.radius = 3;
  light.intensity = 1;
  Render("world_light.png");
  EXPECT_GT(At(-2, 0).r, 200);         // at the light
  EXPECT_NEAR(At(3, 3).r, 51, 3);      // out of reach: 1 - 0.8
  EXPECT_GT(At(-1, 0).r, At(0, 0).r);  // falling off

  auto& wall = GameObject::Create("Wall").AddComponent<LightCollider2D>();
  wall.shape = LightCollider2D::Shape::Box;
  wall.size = {0.4f, 2};
  wall.transform().SetPosition({-1, 0});
  Render("world_light_shadow.png");
  EXPECT_GT(At(-2.5f, 0).r, 150);      // the lit side
  EXPECT_NEAR(At(-0.5f, 0).r, 51, 3);  // behind the wall
  wall.SetEnabled(false);
  Render("world_light_no_shadow.png");
  EXPECT_GT(At(-0.5f, 0).r, 100);
}

TEST_F(WorldRender, ASecondCameraDrawsIntoATextureThatASpriteShows) {
  // Something far off the main view, seen by the magnifier.
  Square(50, 0, 2, 2, {0, 1, 0, 1});
  auto& magnifier = GameObject::Create("Magnifier").AddComponent<Camera>();
  const auto texture = RenderTexture::Create("magnifier", 64, 64);
  magnifier.SetTargetTexture(texture);
  magnifier.SetOrthographicSize(1);
  magnifier.SetBackgroundColor({1, 0, 0, 1});
  magnifier.transform().SetPosition({50.5f, 0});
  // Shown 4 x 4 units large at the centre of the main view.
  auto& shown = GameObject::Create("Glass").AddComponent<SpriteRenderer>(texture->sprite(16));
  Render("world_magnifier.png");
  const Pixel left = At(-1.5f, 0), right = At(1.5f, 0);
  EXPECT_GT(left.g, 200);  // the green square fills the left of the magnified view
  EXPECT_LT(left.r, 40);
  EXPECT_GT(right.r, 200);                   // the magnifier's background on the right
  EXPECT_LT(At(-3, 0).r + At(-3, 0).g, 20);  // outside the glass: the main background
  (void)shown;
}

TEST_F(WorldRender, AMissingPictureDrawsMagentaAndIsReportedOnce) {
  engine_test::ConsoleCapture console;
  Square(0, 0, 2, 2, Color::White(), "no_such_picture");
  Render("world_missing.png");
  Render("world_missing.png");
  const Pixel p = At(0, 0);
  EXPECT_GT(p.r, 200);
  EXPECT_LT(p.g, 40);
  EXPECT_GT(p.b, 200);
  int reports = 0;
  for (const auto& line : console.lines) reports += line.text.find("no_such_picture") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace engine::sdl
