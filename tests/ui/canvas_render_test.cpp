/*
 * Draws small widget trees through a canvas into a recorder and compares the recorded rectangles,
 * texts and colours with values worked out by hand. Other tests read layout counters, world
 * rectangles, pointer hits or a scrolled position instead. The fixture gives each test a fresh
 * world and recorder. Canvas positions run upwards from the bottom left, while recorded rectangles
 * run downwards from the top, so a height must be flipped between the two. Where a test reads the
 * calls of a repeated Render it clears the recorder first, so that the indexes count one frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/objects.h"
#include "ui/canvas_group.h"
#include "ui/label.h"
#include "ui/layout_group.h"
#include "ui/recording_graphics.h"
#include "ui/rect_mask.h"
#include "ui/scroll_rect.h"
#include "ui_test_support.h"

namespace ui {
namespace {

using Kind = RecordingGraphics::Call::Kind;

class CanvasRender : public testing::Test {
 protected:
  // Places the label directly under the canvas, with position and size in canvas units. At (0, 0)
  // with height 36 its top edge is 36 units up, which on a screen 1280 high is y 1280 - 36 = 1244.
  Label& MakeLabel(Vector2 at, Vector2 size, std::string text) {
    auto& go = ui::CreateUiObject("Label", &world.canvasObject);
    go.GetComponent<RectTransform>()->Place({0, 0}, at, size);
    auto& label = go.AddComponent<Label>();
    label.fontSize = 10;  // 6 x 12 pixels a character in the recording metrics
    label.SetText(std::move(text));
    return label;
  }
  ui_test::UiWorld world;
  RecordingGraphics graphics;
};

TEST_F(CanvasRender, LabelAlignsAndWrapsItsLines) {
  struct Case {
    TextAnchor anchor;
    float width;
    bool wrap;
    std::vector<Rect> runs;  // screen rectangles, y down; the label's top is at 1244
  };
  // "abc defgh" is 54 wide; a width of 50 breaks it after "abc " (18 wide without the space).
  const Case cases[] = {
      {TextAnchor::UpperLeft, 50, true, {{0, 1244, 18, 12}, {0, 1256, 30, 12}}},
      {TextAnchor::MiddleCenter, 50, true, {{16, 1250, 18, 12}, {10, 1262, 30, 12}}},
      {TextAnchor::LowerRight, 50, true, {{32, 1256, 18, 12}, {20, 1268, 30, 12}}},
      {TextAnchor::UpperLeft, 50, false, {{0, 1244, 54, 12}}},
  };
  auto& label = MakeLabel({0, 0}, {60, 36}, "abc defgh");
  // One label serves all the cases, so each case sets anchor, wrapping and width again. This also
  // shows that a change made after a frame reaches the next one.
  for (const auto& c : cases) {
    label.alignment = c.anchor;
    label.wrap = c.wrap;
    label.GetComponent<RectTransform>()->sizeDelta = {c.width, 36};
    graphics.Clear();
    world.canvas.Render(graphics);
    std::vector<Rect> runs;
    for (const auto& call : graphics.calls()) runs.push_back(call.rect);
    EXPECT_EQ(runs, c.runs) << static_cast<int>(c.anchor) << " wrap " << c.wrap;
  }
}

TEST_F(CanvasRender, RichRunsKeepTheirStylesAndPlainTextShowsTags) {
  auto& label = MakeLabel({0, 0}, {400, 100}, "<color=red>Olaf</color> <b>won</b>");
  world.canvas.Render(graphics);
  // Each stretch of one style is a draw call of its own, and the space between the two tagged
  // words is kept as a run. The indexes below rely on that: 0 is the red run and 2 the bold one.
  EXPECT_EQ(graphics.Texts(), (std::vector<std::string>{"Olaf", " ", "won"}));
  EXPECT_EQ(graphics.calls()[0].color, Color::FromBytes(255, 0, 0));
  EXPECT_TRUE(graphics.calls()[2].style.bold);
  graphics.Clear();
  label.SetPlainText("<color=red>Olaf</color>");
  world.canvas.Render(graphics);
  EXPECT_EQ(graphics.Texts(), (std::vector<std::string>{"<color=red>Olaf</color>"}));
}

// A group acts on its own object as well as on what lies below it. Outer is drawn at 0.5 and Inner
// at 0.5 * 0.5 = 0.25. The inactive box must leave no call at all, hence exactly two.
TEST_F(CanvasRender, GroupAlphaMultipliesAndHiddenObjectsDrawNothing) {
  auto& outer = world.Box("Outer", world.canvasObject, {0, 0}, {100, 100});
  outer.AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& inner = world.Box("Inner", outer, {0, 0}, {10, 10});
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  auto& hidden = world.Box("Hidden", outer, {0, 0}, {10, 10});
  hidden.SetActive(false);
  world.canvas.Render(graphics);
  ASSERT_EQ(graphics.calls().size(), 2u);
  EXPECT_FLOAT_EQ(graphics.calls()[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(graphics.calls()[1].color.a, 0.25f);
}

// The canvas places each widget from its parent's place as it walks down: a change of a parent
// between frames must reach its children's drawing and hits as it reaches WorldRect.
TEST_F(CanvasRender, DrawnRectanglesFollowParentsMovedResizedScaledAndReparented) {
  engine::Screen::SetSize(360, 640);  // half a pixel a canvas unit
  // A is 200 x 100 units at scale 2, so 400 x 200 units, or 200 x 100 pixels at half a pixel a
  // unit. Its left is 100 / 2 = 50 pixels and its top (100 + 200) / 2 = 150 pixels above the
  // bottom, so y is 640 - 150 = 490.
  auto& a = world.Box("A", world.canvasObject, {100, 100}, {200, 100});
  a.transform().SetLocalScale({2, 2, 1});
  // A plain object between: what it holds is placed as if at the canvas's origin.
  auto& plain = engine::GameObject::Create("Plain", &a.transform());
  auto& c = world.Box("C", plain, {10, 10}, {20, 20});
  auto& d = world.Box("D", a, {0, 0}, {0, 0});
  d.GetComponent<RectTransform>()->Stretch();
  // Anchored at the top right corner of D, which fills A. E therefore shows changes handed down
  // through two levels: 50 units at scale 2 are 50 pixels, and its left is 50 + 200 - 50 = 200.
  auto& e = world.Box("E", d, {0, 0}, {50, 50}, {1, 1});
  auto& rectA = *a.GetComponent<RectTransform>();
  struct Step {
    const char* name;
    std::function<void()> change;
    std::vector<Rect> drawn;  // A, C, D, E on screen, y down
  };
  // The steps build on one another, so their order matters: each expected row includes the changes
  // of the rows before it. C keeps its place throughout, because its plain parent cuts it off from
  // A's position, size and scale.
  const Step steps[] = {
      {"as built", [] {}, {{50, 490, 200, 100}, {5, 625, 10, 10}, {50, 490, 200, 100}, {200, 490, 50, 50}}},
      {"parent moved",
       [&] {
         rectA.anchoredPosition = {200, 100};
       },
       {{100, 490, 200, 100}, {5, 625, 10, 10}, {100, 490, 200, 100}, {250, 490, 50, 50}}},
      {"parent resized",
       [&] {
         rectA.sizeDelta = {100, 100};
       },
       {{100, 490, 100, 100}, {5, 625, 10, 10}, {100, 490, 100, 100}, {150, 490, 50, 50}}},
      {"parent scaled",
       [&] {
         a.transform().SetLocalScale({1, 1, 1});
       },
       {{100, 540, 50, 50}, {5, 625, 10, 10}, {100, 540, 50, 50}, {125, 540, 25, 25}}},
      {"child reparented",
       [&] { e.transform().SetParent(&world.canvasObject.transform(), false); },
       {{100, 540, 50, 50}, {5, 625, 10, 10}, {100, 540, 50, 50}, {335, 0, 25, 25}}},
      {"canvas added",
       [&] { d.AddComponent<Canvas>(); },
       {{100, 540, 50, 50}, {5, 625, 10, 10}, {0, 0, 360, 640}, {335, 0, 25, 25}}},
      {"canvas removed",
       [&] { engine::DestroyImmediate(d.GetComponent<Canvas>()); },
       {{100, 540, 50, 50}, {5, 625, 10, 10}, {100, 540, 50, 50}, {335, 0, 25, 25}}},
  };
  // Each step is checked in three ways that must agree: the recorded drawing, WorldRect turned
  // into screen pixels, and the pointer hit.
  for (const auto& step : steps) {
    step.change();
    graphics.Clear();
    world.canvas.Render(graphics);
    std::vector<Rect> drawn;
    for (const auto& call : graphics.calls()) drawn.push_back(call.rect);
    EXPECT_EQ(drawn, step.drawn) << step.name;
    // WorldRect is asked for here outside of drawing, so a place remembered from an earlier frame
    // would show up as a difference from the expected row.
    std::vector<Rect> placed;
    for (auto* go : {&a, &c, &d, &e})
      placed.push_back(world.canvas.ToScreen(go->GetComponent<RectTransform>()->WorldRect()));
    EXPECT_EQ(placed, step.drawn) << step.name;
    const Rect& atE = step.drawn.back();
    // Hits take y upwards, so the centre of E is flipped back: as built it is at x 200 + 25 = 225
    // and y 640 - (490 + 25) = 125. E comes first because it is drawn last, over A and D.
    const auto hits = world.canvas.RaycastAll({atE.x + atE.width / 2, 640 - (atE.y + atE.height / 2)});
    ASSERT_FALSE(hits.empty()) << step.name;
    EXPECT_EQ(hits.front(), &e) << step.name;
  }
}

TEST_F(CanvasRender, FilledImageShowsItsShareFromTheOrigin) {
  struct Case {
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    Rect drawn;  // the image is 200 x 100 at the canvas's bottom left: screen y 1180 to 1280
  };
  // Start means the left or the bottom edge, End the right or the top one. A quarter of 200 is 50
  // wide, so from the End it begins at 150. Half of the height from the Start covers the lower 50
  // pixels, from y 1230 to 1280.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.25f, {0, 1180, 50, 100}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::End, 0.25f, {150, 1180, 50, 100}},
      {Image::FillMethod::Vertical, Image::FillOrigin::Start, 0.5f, {0, 1230, 200, 50}},
      {Image::FillMethod::Vertical, Image::FillOrigin::End, 0.5f, {0, 1180, 200, 50}},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Start, 7.0f, {0, 1180, 200, 100}},  // clamped to 1
  };
  auto& image = *world.Box("Bar", world.canvasObject, {0, 0}, {200, 100}).GetComponent<Image>();
  image.sprite = "button";
  image.type = Image::Type::Filled;
  for (const auto& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    graphics.Clear();
    world.canvas.Render(graphics);
    ASSERT_EQ(graphics.calls().size(), 1u);
    EXPECT_EQ(graphics.calls()[0].rect, c.drawn) << c.amount;
  }
  // An empty fill must give no call, not a rectangle of zero width.
  image.SetFillAmount(0);
  graphics.Clear();
  world.canvas.Render(graphics);
  EXPECT_TRUE(graphics.calls().empty());
}

TEST_F(CanvasRender, MaskClipsChildrenForDrawingAndHits) {
  auto& view = world.Box("View", world.canvasObject, {0, 0}, {100, 100});
  view.AddComponent<RectMask>();
  auto& child = world.Box("Child", view, {50, 50}, {100, 100});
  world.canvas.Render(graphics);
  ASSERT_EQ(graphics.calls().size(), 2u);
  // The child spans 50 to 150 both ways and the view 0 to 100, so 50 x 50 is left, with its top at
  // 1280 - 100 = 1180. Hits follow the same cut: (75, 75) lies in both, while (125, 125) lies only
  // in the hidden part of the child.
  EXPECT_EQ(graphics.calls()[1].rect, (Rect{50, 1180, 50, 50}));
  EXPECT_EQ(EventSystem::Hit({75, 75}), &child);
  EXPECT_EQ(EventSystem::Hit({125, 125}), nullptr);
}

TEST_F(CanvasRender, LayoutGroupsPlaceChildren) {
  auto& column = world.Box("Column", world.canvasObject, {0, 0}, {200, 300});
  auto& vertical = column.AddComponent<VerticalLayoutGroup>();
  // The values are left, right, top and bottom. The children's width becomes 200 - 10 - 10 = 180
  // instead of their own 50. A starts 20 below the top, at y 300 - 20 - 40 = 240, and B follows
  // after the spacing, at 240 - 5 - 60 = 175.
  vertical.padding = {10, 10, 20, 0};
  vertical.spacing = 5;
  vertical.controlChildWidth = true;
  vertical.childAlignment = TextAnchor::UpperCenter;
  auto& a = world.Box("A", column, {0, 0}, {50, 40});
  auto& b = world.Box("B", column, {0, 0}, {50, 60});
  auto& grid = world.Box("Grid", world.canvasObject, {300, 0}, {250, 300});
  auto& cells = grid.AddComponent<GridLayoutGroup>();
  // Two cells and a gap take 210 of the 250 units, and a third would need 320, so the third item
  // starts a new row at y 300 - 50 - 10 - 50 = 190. The items' own size of 1 x 1 is replaced by
  // the cell size.
  cells.cellSize = {100, 50};
  cells.spacing = {10, 10};
  std::vector<engine::GameObject*> items;
  for (int i = 0; i < 3; ++i) items.push_back(&world.Box("Cell", grid, {0, 0}, {1, 1}));
  world.canvas.Render(graphics);
  EXPECT_EQ(a.GetComponent<RectTransform>()->WorldRect(), (Rect{10, 240, 180, 40}));
  EXPECT_EQ(b.GetComponent<RectTransform>()->WorldRect(), (Rect{10, 175, 180, 60}));
  EXPECT_EQ(items[1]->GetComponent<RectTransform>()->WorldRect(), (Rect{410, 250, 100, 50}));
  EXPECT_EQ(items[2]->GetComponent<RectTransform>()->WorldRect(), (Rect{300, 190, 100, 50}));
}

TEST_F(CanvasRender, LabelsKeepTheirLayoutUntilTextFontOrWidthChange) {
  auto& label = MakeLabel({0, 0}, {60, 36}, "abc defgh");
  // Draws a frame and returns the running total of layouts made for the label. The total never
  // starts again within the test, so an unchanged value means the earlier layout was used again.
  auto redraw = [&] {
    graphics.Clear();
    world.canvas.Render(graphics);
    return label.layout().layoutCount();
  };
  EXPECT_EQ(redraw(), 1);
  EXPECT_EQ(redraw(), 1);
  // Colour and group alpha change only how it is drawn.
  label.tint = Color{1, 1, 1, 0.5f};
  EXPECT_EQ(redraw(), 1);
  EXPECT_FLOAT_EQ(graphics.calls()[0].color.a, 0.5f);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"text", [&] { label.SetText("abc"); }},
      {"size", [&] { label.fontSize = 12; }},
      {"bold", [&] { label.bold = true; }},
      {"width",
       [&] {
         label.GetComponent<RectTransform>()->sizeDelta = {80, 36};
       }},
      {"rich text", [&] { label.SetPlainText("abc"); }},
  };
  int expected = 1;
  for (const auto& c : changes) {
    c.apply();
    EXPECT_EQ(redraw(), ++expected) << c.what;
    // The second frame after a change must add nothing, which proves that the change was taken in
    // once and not left pending.
    EXPECT_EQ(redraw(), expected) << c.what;
  }
  EXPECT_EQ(graphics.Texts(), (std::vector<std::string>{"abc"}));
}

TEST_F(CanvasRender, LayoutGroupsPlaceChildrenAgainOnlyWhenSomethingChanged) {
  auto& column = world.Box("Column", world.canvasObject, {0, 0}, {200, 300});
  auto& vertical = column.AddComponent<VerticalLayoutGroup>();
  vertical.spacing = 5;
  auto& a = world.Box("A", column, {0, 0}, {50, 40});
  auto& b = world.Box("B", column, {0, 0}, {50, 60});
  world.canvas.Render(graphics);
  world.canvas.Render(graphics);
  // Two frames, one arrangement: the positions the group itself gives its children must not count
  // as a change, or each frame would arrange them again.
  EXPECT_EQ(vertical.arrangeCount(), 1);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes pile up in order: A stays hidden from the third one on, and the later spacing,
  // padding and size apply to what is left. Each must raise the count by exactly one, and only in
  // the first frame after it.
  const Change changes[] = {
      {"child resized",
       [&] {
         a.GetComponent<RectTransform>()->sizeDelta = {50, 80};
       }},
      {"child moved",
       [&] {
         b.GetComponent<RectTransform>()->anchoredPosition = {3, 3};
       }},
      {"child hidden", [&] { a.SetActive(false); }},
      {"child added",
       [&] {
         world.Box("C", column, {0, 0}, {10, 10});
       }},
      {"spacing", [&] { vertical.spacing = 7; }},
      {"padding", [&] { vertical.padding.top = 4; }},
      {"own size",
       [&] {
         column.GetComponent<RectTransform>()->sizeDelta = {200, 320};
       }},
  };
  int expected = 1;
  for (const auto& c : changes) {
    c.apply();
    world.canvas.Render(graphics);
    EXPECT_EQ(vertical.arrangeCount(), ++expected) << c.what;
    world.canvas.Render(graphics);
    EXPECT_EQ(vertical.arrangeCount(), expected) << c.what;
  }
  // The moved child is back in its place: 4 from the top, below nothing (A is hidden).
  EXPECT_EQ(b.GetComponent<RectTransform>()->WorldRect(), (Rect{0, 320 - 4 - 60, 50, 60}));
}

TEST_F(CanvasRender, ScrollViewGlidesAfterADragAndStopsAtTheEdge) {
  auto& view = world.Box("View", world.canvasObject, {0, 0}, {300, 300});
  auto& scroll = view.AddComponent<ScrollRect>();
  auto& content = ui::CreateUiObject("Content", &view);
  content.GetComponent<RectTransform>()->Place({0, 1}, {0, 0}, {300, 900});
  scroll.content = engine::Ref<RectTransform>(content.GetComponent<RectTransform>());
  // The content is 900 high in a view of 300, so it can travel 600. A normalized position of 1 is
  // the top and 0 the bottom, which makes 0.5 an offset of 300.
  scroll.SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->anchoredPosition.y, 300);
  scroll.SetVelocity({0, 600});
  // A step of 0.1 seconds at 600 units a second moves the content 60, from 300 to 360. The speed
  // must already have dropped, since the glide slows down as it goes.
  world.engine.Step(0.1);
  const float afterOne = content.GetComponent<RectTransform>()->anchoredPosition.y;
  EXPECT_NEAR(afterOne, 360, 1e-3f);
  EXPECT_LT(scroll.velocity().y, 600);
  // Three more seconds are enough to reach the limit of 600. The velocity must then be exactly
  // zero, so that nothing keeps pushing against the edge.
  for (int i = 0; i < 30; ++i) world.engine.Step(0.1);
  EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->anchoredPosition.y, 600);  // the bottom edge
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
  EXPECT_EQ(scroll.velocity(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace ui
