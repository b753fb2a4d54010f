/*
 * Checks how anchors, pivot, offset, size and scale become a world rectangle, and how a canvas
 * picks its scale for a screen size. The rectangles are read directly from the transforms without
 * drawing a frame.
 */
#include "ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui/canvas.h"
#include "ui_test_support.h"

namespace ui {
namespace {

struct Case {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // inside a 400 x 200 parent placed at (100, 50)
};

TEST(RectTransformLayout, AnchorsPivotAndSizeGiveTheRectangle) {
  const Case cases[] = {
      {"CentredFixed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
      {"BottomLeftOffset", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 55, 40, 20}},
      {"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {460, 230, 40, 20}},
      {"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
      {"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
      {"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 220, 400, 30}},
  };
  ui_test::UiWorld world;
  auto& parent = ui::CreateUiObject("Parent", &world.canvasObject);
  parent.GetComponent<RectTransform>()->Place({0, 0}, {100, 50}, {400, 200});
  auto& child = ui::CreateUiObject("Child", &parent);
  auto& rt = *child.GetComponent<RectTransform>();
  // One child is used for all the cases, so each sets all five values and nothing is left from the
  // case before.
  for (const auto& c : cases) {
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    EXPECT_EQ(rt.WorldRect(), c.expected) << c.name;
  }
}

TEST(RectTransformLayout, ScaleGrowsAboutThePivotAndReachesChildren) {
  ui_test::UiWorld world;
  auto& parent = ui::CreateUiObject("Parent", &world.canvasObject);
  parent.GetComponent<RectTransform>()->Place({0, 0}, {100, 100}, {200, 100});
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = ui::CreateUiObject("Child", &parent);
  child.GetComponent<RectTransform>()->Stretch();
  // Pivot (0, 0): the corner stays, the size doubles, the child fills the scaled parent.
  EXPECT_EQ(parent.GetComponent<RectTransform>()->WorldRect(), (Rect{100, 100, 400, 200}));
  EXPECT_EQ(child.GetComponent<RectTransform>()->WorldRect(), (Rect{100, 100, 400, 200}));
  // A zero scale must collapse the child to a plain width of 0, even though it is stretched over
  // its parent.
  parent.transform().SetLocalScale({0, 0, 0});
  EXPECT_EQ(child.GetComponent<RectTransform>()->WorldRect().width, 0);
}

TEST(CanvasScaling, MatchesReferenceResolutionByWidthAndHeight) {
  ui_test::UiWorld world;
  engine::Screen::SetSize(360, 640);
  // Both sides are half of the 720 x 1280 reference, so the scale is 0.5 and the canvas is still
  // 360 / 0.5 = 720 units wide.
  EXPECT_FLOAT_EQ(world.canvas.scaleFactor(), 0.5f);
  EXPECT_FLOAT_EQ(world.canvas.size().x, 720);
  engine::Screen::SetSize(1440, 1280);  // twice as wide: half way on the log scale
  // The width ratio is 2 and the height ratio 1. Half way between their logarithms is the square
  // root of 2, not the plain average of 1.5.
  EXPECT_NEAR(world.canvas.scaleFactor(), std::sqrt(2.0f), 1e-5f);
  // At 1 only the height counts: 1280 / 1280 gives a scale of 1, and the extra width becomes extra
  // canvas units, 1440 in all.
  world.canvas.matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(world.canvas.scaleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(world.canvas.size().x, 1440);
}

}  // namespace
}  // namespace ui
