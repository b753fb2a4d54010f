/*
 * Checks the camera's coordinate conversions, its choice and order of sprites to draw, and how
 * sprite renderers share materials. The fixture holds one engine per test and fixes the screen at
 * 540 x 960, which the expected numbers depend on. Sprites come from a helper that creates an
 * object, sets its culling layer and then its sorting keys. Screen size, layer names and the main
 * camera are reached through static calls, so the fixture sets or clears what a test relies on.
 */
#include "engine/camera.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/screen.h"
#include "engine/sorting_layer.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
 protected:
  // The engine member is already built when this body runs, and still alive when the destructor
  // body clears the layer names, so one test's names do not reach the next.
  CameraTest() { Screen::SetSize(540, 960); }
  ~CameraTest() override { SortingLayer::SetNames({}); }

  // Takes two unrelated layers: `layer` and `order` decide when the sprite is drawn, while
  // `objectLayer` is the bit number the camera's culling mask tests.
  SpriteRenderer& AddSprite(const std::string& name, const std::string& layer, int order,
                            int objectLayer = 0) {
    auto& go = GameObject::Create(name);
    go.SetLayer(objectLayer);
    auto& r = go.AddComponent<SpriteRenderer>();
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return r;
  }

  Engine engine;
};

TEST_F(CameraTest, ViewportAndWorldPointsRoundTripAtTwoSizes) {
  struct Case {
    float size;
    Vector3 eye;
    Vector3 world;
    // z is the distance in front of the eye: a world z of 0 seen from -10 gives 10.
    Vector3 viewport;  // expected
  };
  // 540 x 960: the width shows 9/16 of the height.
  const Case cases[] = {
      {5, {0, 0, -10}, {0, 0, 0}, {0.5f, 0.5f, 10}},
      {5, {0, 0, -10}, {2.8125f, 5, 0}, {1, 1, 10}},
      {5, {1, 2, 0}, {1 - 2.8125f, 2 - 5, 0}, {0, 0, 0}},
      {13, {4, -3, 0}, {4 + 3.65625f, -3 - 6.5f, 0}, {0.75f, 0.25f, 0}},
  };
  // One camera serves all the cases, so each pass also shows that a new size and position replace
  // the old ones. Size is half the visible height: at 5 the half width is 5 * 9/16 = 2.8125, and
  // at 13 a point 3.65625 right of the eye is a quarter of the width, giving 0.5 + 0.25 = 0.75.
  auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
  for (const auto& c : cases) {
    camera.SetOrthographicSize(c.size);
    camera.transform().SetPosition(c.eye);
    const Vector3 v = camera.WorldToViewportPoint(c.world);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-5f) << c.size;
    EXPECT_NEAR(v.y, c.viewport.y, 1e-5f) << c.size;
    EXPECT_NEAR(v.z, c.viewport.z, 1e-5f) << c.size;
    const Vector3 back = camera.ViewportToWorldPoint(v);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    // Screen points are the viewport in pixels, origin at the bottom left.
    const Vector3 s = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.viewport.x * 540, 1e-3f);
    EXPECT_NEAR(s.y, c.viewport.y * 960, 1e-3f);
    const Vector3 fromScreen = camera.ScreenToWorldPoint(s);
    EXPECT_NEAR(fromScreen.x, c.world.x, 1e-4f);
    EXPECT_NEAR(fromScreen.y, c.world.y, 1e-4f);
  }
}

TEST_F(CameraTest, RenderTextureCamerasMeasureByTheirTexture) {
  auto& camera = GameObject::Create("Magnifier").AddComponent<Camera>();
  // The texture's 200 x 100 replaces the screen's shape: aspect 2, so size 1 gives a half height
  // of 1 and a half width of 2.
  camera.SetTargetTexture(RenderTexture::Create("magnifier", 200, 100));
  camera.SetOrthographicSize(1);
  EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
  EXPECT_NEAR(camera.ViewportToWorldPoint({1, 1, 0}).x, 2.0f, 1e-5f);
  // The main camera is one that draws to the screen.
  EXPECT_EQ(Camera::main(), nullptr);
  auto& screen = GameObject::Create("Main").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &screen);
}

TEST_F(CameraTest, DrawsByLayerThenOrderThenEnableTimeAndCullsByLayerMask) {
  // The position in this list is the draw order and outranks the sorting order: ground with 100
  // still comes first and player with -5 last.
  SortingLayer::SetNames({"Ground", "Default", "Players"});
  auto& late = AddSprite("late", "Default", 0);
  auto& player = AddSprite("player", "Players", -5);
  auto& ground = AddSprite("ground", "Ground", 100);
  auto& high = AddSprite("high", "Default", 3);
  auto& hidden = AddSprite("hidden", "Default", 1, 8);
  // A layer name not in the list sorts as Default, so order 2 lands between late (0) and high (3).
  auto& unknownLayer = AddSprite("unknown", "NoSuchLayer", 2);
  // Re-enabling puts a renderer on top of its equals.
  auto& early = AddSprite("early", "Default", 0);
  late.SetEnabled(false);
  late.SetEnabled(true);

  auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
  // Clears bit 8 alone, which drops hidden; its order of 1 would otherwise put it between late and
  // unknown.
  camera.SetCullingMask(~(1u << 8));
  std::vector<std::string> order;
  for (auto* r : camera.VisibleRenderers()) order.push_back(r->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"ground", "early", "late", "unknown", "high", "player"}));
  (void)player, (void)ground, (void)high, (void)hidden, (void)unknownLayer, (void)early;

  // Disabled and destroyed renderers are not drawn.
  high.SetEnabled(false);
  Destroy(player.gameObject());
  // Destroy only takes effect at the end of a frame, so a step is needed before player is gone.
  engine.Step(0.02);
  order.clear();
  for (auto* r : camera.VisibleRenderers()) order.push_back(r->gameObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"ground", "early", "late", "unknown"}));

  // Renaming the layers re-sorts renderers whose layer was set before.
  SortingLayer::SetNames({"Default", "Ground"});
  EXPECT_EQ(camera.VisibleRenderers().back()->gameObject().name(), "ground");
}

TEST_F(CameraTest, OwnMaterialIsCopiedFromTheSharedOneOnFirstUse) {
  auto fog = std::make_shared<Material>(Material::Shader::Fog);
  auto& a = AddSprite("a", "Default", 0);
  auto& b = AddSprite("b", "Default", 0);
  a.SetSharedMaterial(fog);
  b.SetSharedMaterial(fog);
  // Set after both renderers got the material, so b sees 0.4 only because it refers to the same
  // object.
  fog->SetFloat("_Density", 0.4f);
  EXPECT_FLOAT_EQ(b.sharedMaterial().GetFloat("_Density"), 0.4f);
  // Calling material() gives a its own copy, which its sharedMaterial() returns from then on; b
  // keeps the original's 0.4.
  a.material().SetFloat("_Density", 0.9f);
  EXPECT_FLOAT_EQ(a.sharedMaterial().GetFloat("_Density"), 0.9f);
  EXPECT_FLOAT_EQ(b.sharedMaterial().GetFloat("_Density"), 0.4f);
  EXPECT_EQ(a.sharedMaterial().shader(), Material::Shader::Fog);
  // A property that was never set returns the caller's fallback.
  EXPECT_FLOAT_EQ(b.sharedMaterial().GetFloat("_Speed", -1), -1);
}

}  // namespace
}  // namespace engine
