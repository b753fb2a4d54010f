/*
 * Checks that world labels are placed, scaled and faded correctly when drawn, and that a camera
 * sorts them by their order. TextView stands in for a real view: it answers measurements with
 * fixed proportions and records each text drawn, so positions can be worked out by hand. The first
 * test draws one label repeatedly into the same view, so its steps build on each other and the
 * index into texts follows the draws.
 */
#include "ui/world_label.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/render_view.h"
#include "engine/transform.h"
#include "ui_test_support.h"

namespace ui {
namespace {

// A view that keeps the texts drawn; a character is 0.6 em wide, a line 1.2 em high.
class TextView : public engine::RenderView {
 public:
  struct Text {
    std::string text;
    Vector2 topLeft;
    int size;
    Color color;
  };
  // Half a height of 5 units over 200 pixels gives 20 pixels a unit, with the world origin at
  // pixel (100, 100).
  TextView() : RenderView({0, 0}, 5, {200, 200}) {}
  void DrawGeometry(const std::string&, const std::vector<engine::Vertex>&, const std::vector<int>&,
                    Blend) override {}
  Vector2 TextureSize(const std::string&) override { return {}; }
  void DrawText(std::string_view text, const engine::ViewText& style, Vector2 topLeft, Color color) override {
    // Copies the characters, since a string_view doesn't keep its text alive until the checks.
    texts.push_back({std::string(text), topLeft, style.size, color});
  }
  Vector2 MeasureText(std::string_view text, const engine::ViewText& style) override {
    // Counts bytes, which equals characters for the ASCII texts used here.
    return {0.6f * style.size * static_cast<float>(text.size()), 1.2f * style.size};
  }
  float LineHeight(const engine::ViewText& style) override { return 1.2f * style.size; }
  std::vector<Text> texts;
};

TEST(WorldLabel, CentresOnItsObjectScalesWithItAndKeepsItsLayoutWhileFading) {
  ui_test::UiWorld world;
  auto& go = engine::GameObject::Create("Name");
  // Lands at pixel (120, 60): 100 + 1 * 20 across and 100 - 2 * 20 down, as y points up in the
  // world.
  go.transform().SetPosition({1, 2});
  auto& label = go.AddComponent<WorldLabel>();
  label.fontSize = 0.5f;  // 10 pixels at 20 pixels a unit
  label.SetText("<color=red>Olaf</color>");
  TextView view;
  label.Draw(view);
  ASSERT_EQ(view.texts.size(), 1u);
  EXPECT_EQ(view.texts[0].text, "Olaf");
  EXPECT_EQ(view.texts[0].size, 10);
  // 24 x 12 pixels, centred on (120, 60).
  EXPECT_FLOAT_EQ(view.texts[0].topLeft.x, 108);
  EXPECT_FLOAT_EQ(view.texts[0].topLeft.y, 54);
  EXPECT_EQ(view.texts[0].color, (Color{1, 0, 0, 1}));

  label.color = Color::White().WithAlpha(0.25f);
  label.Draw(view);
  EXPECT_FLOAT_EQ(view.texts[1].color.a, 0.25f);
  // A colour change is applied while drawing, so the layout from the first draw is reused.
  EXPECT_EQ(label.layout().layoutCount(), 1);

  go.transform().SetLocalScale({2, 2, 1});
  label.SetPlainText("<b>x</b>");
  label.Draw(view);
  EXPECT_EQ(view.texts[2].text, "<b>x</b>");
  // The scale of 2 doubles the 10 pixels. New text and new scale together cost one more layout,
  // made at the next draw.
  EXPECT_EQ(view.texts[2].size, 20);
  EXPECT_EQ(label.layout().layoutCount(), 2);

  // Off the view: nothing drawn.
  go.transform().SetPosition({40, 0});
  // At 40 units the label sits at x 900, far beyond the 200 pixel width.
  label.Draw(view);
  EXPECT_EQ(view.texts.size(), 3u);
}

TEST(WorldLabel, CamerasSortItWithTheSprites) {
  ui_test::UiWorld world;
  auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
  auto& label = engine::GameObject::Create("Label").AddComponent<WorldLabel>();
  label.SetSortingOrder(-1);
  auto& other = engine::GameObject::Create("Other").AddComponent<WorldLabel>();
  const auto shown = camera.VisibleRenderers();
  // Neither label has a text, yet both are listed.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], &label);
  EXPECT_EQ(shown[1], &other);
}

}  // namespace
}  // namespace ui
