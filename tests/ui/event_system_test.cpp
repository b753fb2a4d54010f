/*
 * Sends presses, moves and releases at screen positions and checks which widget reacts. Buttons
 * count their clicks into a variable of the test, and drag handlers write down what they were
 * told. The fixture's world supplies the canvas, and each test adds its own widgets. Positions
 * have y upwards, matching the canvas's units in these tests.
 */
#include "ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/drag_events.h"
#include "ui/scroll_rect.h"
#include "ui_test_support.h"

namespace ui {
namespace {

class PointerRouting : public testing::Test {
 protected:
  // The handler keeps a reference to the counter, so the counter must still exist whenever the
  // button can be clicked.
  Button& MakeButton(engine::GameObject& parent, Vector2 at, int& clicks) {
    auto& go = world.Box("Button", parent, at, {100, 50});
    auto& button = go.AddComponent<Button>();
    button.onClick.AddPermanent([&clicks] { ++clicks; });
    return button;
  }
  ui_test::UiWorld world;
};

TEST_F(PointerRouting, TapOnButtonClicksOnceAndTapBesideItDoesNot) {
  int clicks = 0;
  MakeButton(world.canvasObject, {100, 100}, clicks);
  // The button covers x 100 to 200 and y 100 to 150. The first tap is inside, the next is to its
  // left, and the last is just above it.
  EventSystem::Tap({150, 120});
  EXPECT_EQ(clicks, 1);
  EventSystem::Tap({50, 120});
  EventSystem::Tap({150, 160});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, ReleaseOutsideThePressedButtonCancelsTheClick) {
  int clicks = 0;
  MakeButton(world.canvasObject, {100, 100}, clicks);
  EventSystem::PointerDown({150, 120});
  // The press starts on the button, so only the place of the release can cancel the click.
  EventSystem::PointerUp({400, 400});
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouting, SwitchedOffButtonsAndGroupsTakeNoClicks) {
  struct Case {
    const char* name;
    void (*prepare)(Button&, engine::GameObject& panel);
  };
  // The first two cases switch off the button itself, and the last two its panel, which shows that
  // a group's or parent's state reaches the button below it.
  const Case cases[] = {
      {"NotInteractable", [](Button& b, engine::GameObject&) { b.SetInteractable(false); }},
      {"Disabled", [](Button& b, engine::GameObject&) { b.SetEnabled(false); }},
      {"GroupNotInteractable",
       [](Button&, engine::GameObject& p) { p.AddComponent<CanvasGroup>().interactable = false; }},
      {"PanelInactive", [](Button&, engine::GameObject& p) { p.SetActive(false); }},
  };
  for (const auto& c : cases) {
    auto& panel = ui::CreateUiObject(c.name, &world.canvasObject);
    panel.GetComponent<RectTransform>()->Stretch();
    int clicks = 0;
    auto& button = MakeButton(panel, {100, 100}, clicks);
    c.prepare(button, panel);
    EventSystem::Tap({150, 120});
    EXPECT_EQ(clicks, 0) << c.name;
    // Removed at once, so that the next case's button at the same place is the only one there. The
    // counter is still in scope here.
    engine::DestroyImmediate(panel);
  }
}

TEST_F(PointerRouting, TopmostTargetTakesThePressUnlessItsGroupLetsRaysThrough) {
  int below = 0;
  int above = 0;
  MakeButton(world.canvasObject, {100, 100}, below);
  // The cover has no button, yet it stops the tap from reaching the one underneath.
  auto& cover = world.Box("Cover", world.canvasObject, {0, 0}, {720, 1280});
  EventSystem::Tap({150, 120});
  EXPECT_EQ(below, 0);  // the cover is drawn later, so it is on top
  cover.AddComponent<CanvasGroup>().blocksRaycasts = false;
  EventSystem::Tap({150, 120});
  EXPECT_EQ(below, 1);

  auto& overlayObject = ui::CreateUiObject("Overlay");
  // A higher sorting order puts this whole canvas on top, so its button takes the tap and the
  // count of the one below stays at 1.
  overlayObject.AddComponent<Canvas>().sortingOrder = 5;
  MakeButton(overlayObject, {100, 100}, above);
  EventSystem::Tap({150, 120});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);
}

TEST_F(PointerRouting, DragBeyondThresholdGoesToTheScrollViewAndCancelsTheButton) {
  auto& view = world.Box("View", world.canvasObject, {0, 0}, {300, 300});
  auto& scroll = view.AddComponent<ScrollRect>();
  auto& content = ui::CreateUiObject("Content", &view);
  content.GetComponent<RectTransform>()->Place({0, 1}, {0, 0}, {300, 900});
  content.GetComponent<RectTransform>()->pivot = {0, 1};
  scroll.content = engine::Ref<RectTransform>(content.GetComponent<RectTransform>());
  scroll.horizontal = false;
  int clicks = 0;
  auto& button = MakeButton(content, {0, 0}, clicks);
  auto& rt = *button.GetComponent<RectTransform>();
  // The button fills the top 50 units of the content, which starts level with the view's top: y
  // 250 to 300. The press at 270 therefore lands on it.
  rt.Place({0, 1}, {0, -50}, {300, 50});
  rt.pivot = {0, 0};

  EventSystem::PointerDown({100, 270});
  EventSystem::PointerMove({100, 275});  // within the threshold: still a press
  // The content follows the pointer up by 100, counted from the press and including the first 5
  // pixels. The button then covers y 350 to 400, so the release at 370 is still over it: the drag
  // cancels the click, not the place of the release.
  EventSystem::PointerMove({100, 370});
  EventSystem::PointerUp({100, 370});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->anchoredPosition.y, 100);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 100.0f / 600.0f, 1e-5f);
}

TEST_F(PointerRouting, DragEventsReportStartMovesAndEnd) {
  auto& area = world.Box("Area", world.canvasObject, {0, 0}, {400, 400});
  auto& drag = area.AddComponent<DragEvents>();
  std::vector<std::string> seen;
  drag.onBeginDrag.AddPermanent(
      [&](const PointerEventData& d) { seen.push_back("begin " + std::to_string(int(d.pressPosition.x))); });
  drag.onDrag.AddPermanent(
      [&](const PointerEventData& d) { seen.push_back("drag " + std::to_string(int(d.delta.x))); });
  drag.onEndDrag.AddPermanent(
      [&](const PointerEventData& d) { seen.push_back("end " + std::to_string(int(d.position.x))); });
  EventSystem::PointerDown({10, 10}, 3);
  EventSystem::PointerMove({30, 10}, 3);
  EventSystem::PointerMove({35, 10}, 3);
  EventSystem::PointerUp({35, 10}, 3);
  // The first move passes the threshold and gives both the begin and a drag. The begin still
  // reports where the press was, 10, and the drag carries the whole 20 moved since then. After
  // that each delta is counted from the previous move: 35 - 30 = 5.
  EXPECT_EQ(seen, (std::vector<std::string>{"begin 10", "drag 20", "drag 5", "end 35"}));
}

}  // namespace
}  // namespace ui
