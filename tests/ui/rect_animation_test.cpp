/*
 * Plays a one second clip through a controller and the engine's step, then reads the driven values
 * back from the panel's components. The clip and the controller are given as text and loaded
 * through an asset folder made for the test.
 */
#include <gtest/gtest.h>

#include "engine/animation_test_support.h"
#include "engine/animator.h"
#include "ui/canvas_group.h"
#include "ui_test_support.h"

namespace {

// The animator that moves the world's bones drives a panel: its anchored position and size,
// its transform's scale, its group's alpha and its image's colour.
TEST(RectAnimation, ClipsDriveRectGroupAndGraphic) {
  ui_test::UiWorld world;
  engine_test::AnimationFolder folder;
  folder.Clip("PopIn", R"({"length": 1, "curves": [
    {"path": "Panel", "property": "anchoredPosition.y", "keys": [[0, -100], [1, 0]]},
    {"path": "Panel", "property": "sizeDelta.x", "keys": [[0, 10], [1, 50]]},
    {"path": "Panel", "property": "scale.x", "keys": [[0, 0], [1, 1]]},
    {"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
    {"path": "Panel", "property": "color.g", "keys": [[0, 1], [1, 0]]}
  ]})");
  folder.Controller("Screen", R"({"defaultState": "In", "states": [{"name": "In", "clip": "PopIn"}]})");
  engine::GameObject& panel = world.Box("Panel", world.canvasObject, {0, 0}, {10, 10});
  auto& group = panel.AddComponent<ui::CanvasGroup>();
  // The animator sits on the canvas object, so the path "Panel" in the clip names its child.
  auto& animator = world.canvasObject.AddComponent<engine::Animator>();
  engine::AnimationAssets assets = folder.Assets();
  animator.SetController(assets.Controller("Screen"));
  // A quarter of the way through: y goes from -100 to -75, the width is 10 + 40 / 4 = 20, and
  // green falls to 0.75. The alpha curve ends at 0.5 seconds, so it is already half way.
  world.engine.Step(0.25);

  const auto* rect = panel.GetComponent<ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -75);
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 20);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  EXPECT_FLOAT_EQ(panel.GetComponent<ui::Image>()->color.g, 0.75f);
}

}  // namespace
