/*
 * Checks the text and colours of log entries, then runs a console window in a world and feeds it
 * through the engine's log calls. A logged line reaches the list's labels in an engine step, so
 * tests log, step, and then read the labels. The window tests share a fixture that mutes the log's
 * normal output and offers helpers for frames, keys and clicks. One test also reads drawn pixels,
 * and another logs from a second thread.
 */
#include "ui/gui_console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/console.h"
#include "engine/input.h"
#include "support/screenshot.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/toggle.h"
#include "ui_test_support.h"

namespace {

using Tessel::Utils::GUIConsole;
using Type = GUIConsole::LogType;

// Builds an entry with a fixed local clock time. The time goes through mktime as local time, so
// the text reads 09:05:07 in whatever time zone the test runs.
GUIConsole::LogEntry At(std::string message, Type type = Type::Log, std::string stack = "") {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 4;
  local.tm_hour = 9;
  local.tm_min = 5;
  local.tm_sec = 7;
  // A negative value lets mktime find out whether daylight saving applies. A fixed choice could
  // move the hour.
  local.tm_isdst = -1;
  const auto time =
      std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
  return {time, std::move(message), std::move(stack), type};
}

TEST(GUIConsoleList, EntryText) {
  struct Case {
    GUIConsole::LogEntry entry;
    bool showDateTime;
    int duplicates;
    std::string expected;
  } cases[] = {
      {At("hello"), true, 0, "09:05:07.042: hello"},
      {At("hello"), false, 0, "hello"},
      {At("hello"), true, 2, "09:05:07.042 (3): hello"},
      {At("hello"), false, 1, "(2): hello"},
      {At("boom", Type::Error, "at A.B ()"), false, 0, "boom at A.B ()"},
      {At("odd", Type::Exception, "at A.B ()"), false, 0, "odd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GUIConsole::EntryText(c.entry, c.showDateTime, c.duplicates), c.expected);
  }
}

TEST(GUIConsoleList, TitleNamesTheToggleKeyAndKindsHaveTheirColours) {
  ui_test::UiWorld world;
  auto& console = engine::GameObject::Create("Console").AddComponent<GUIConsole>();
  EXPECT_EQ(console.WindowTitle(), "Console  (Hit 'Escape' to hide/show)");
  EXPECT_EQ(GUIConsole::ColorOf(Type::Exception), (ui::Color{1, 0, 0, 1}));
  EXPECT_EQ(GUIConsole::ColorOf(Type::Assert), (ui::Color{0, 1, 1, 1}));
  EXPECT_EQ(GUIConsole::ColorOf(Type::Warning), (ui::Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
  EXPECT_EQ(GUIConsole::ColorOf(Type::Log), ui::Color::White());
}

// The console placed in a scene on an 800 x 600 screen, fed by what the engine logs.
class GUIConsoleWindow : public testing::Test {
 protected:
  // Members are built in the order they are declared, not as listed here: the sink is replaced
  // first, then the world is made, and only then can Place put a console in it. Times are switched
  // off so that the expected texts are fixed.
  GUIConsoleWindow() : console(Place()) {
    console.ShowDateTime = false;
    Step();
  }
  static GUIConsole& Place() {
    // The size is set before the console exists, so that its first window is fitted to 800 x 600.
    engine::Screen::SetSize(800, 600);
    return engine::GameObject::Create("Console").AddComponent<GUIConsole>();
  }
  // The body runs before the members are destroyed, so the earlier sink is back in place while the
  // world is taken down.
  ~GUIConsoleWindow() override { engine::Console::SetSink(std::move(previousSink)); }

  void Step() { world.engine.Step(1.0 / 30); }
  // Press and release get a frame each, so the console sees one complete stroke and a later call
  // counts as a new press.
  void PressToggleKey() {
    engine::Input::QueueKey(console.toggleKey, true);
    Step();
    engine::Input::QueueKey(console.toggleKey, false);
    Step();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    // Labels that are not in use stay in the list as inactive objects, so they have to be skipped.
    for (const auto& label : console.lineLabels) {
      if (label->gameObject().activeSelf()) texts.push_back(label->text());
    }
    return texts;
  }
  // Asks for the state in the hierarchy, because hiding a parent leaves the title's own flag as it
  // was.
  bool WindowUp() const { return console.titleLabel->gameObject().activeInHierarchy(); }
  static void Click(ui::Toggle& toggle) {
    ui::PointerEventData data;
    // Calls the handler directly, so the toggle's position on the screen plays no part.
    toggle.OnPointerClick(data);
  }

  // Keeps the suite's output clean; what the console hears does not depend on the sink.
  engine::Console::Sink previousSink = engine::Console::SetSink([](auto, auto, auto) {});
  ui_test::UiWorld world;
  GUIConsole& console;
};

TEST_F(GUIConsoleWindow, ListsWhatTheEngineLogsInTheColoursOfTheKinds) {
  engine::Console::Info("started");
  engine::Console::Warning("careful");
  engine::Console::Error("broke", "at Main ()");
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"started", "careful", "broke at Main ()"}));
  EXPECT_EQ(console.lineLabels[1]->color, GUIConsole::ColorOf(Type::Warning));
  EXPECT_EQ(console.lineLabels[2]->color, GUIConsole::ColorOf(Type::Error));
  EXPECT_FALSE(console.lineLabels[0]->richText);  // log lines are shown as they are
  EXPECT_EQ(console.titleLabel->text(), "Console  (Hit 'Escape' to hide/show)");
  // A margin of 20 on each side leaves 800 - 40 = 760 by 600 - 40 = 560.
  EXPECT_EQ(console.windowRect(), (ui::Rect{20, 20, 760, 560}));
}

TEST_F(GUIConsoleWindow, ClearButtonAndTogglesChangeTheList) {
  for (const char* message : {"a", "same", "same", "same", "b"}) engine::Console::Info(message);
  Step();
  // A click flips the current value, so these checks depend on the starting state: collapsing and
  // times are off, and following the latest entry is on.
  Click(*console.collapseToggle);
  Step();
  EXPECT_TRUE(console.CollapseDuplicates);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "(3): same", "b"}));
  Click(*console.showDateTimeToggle);
  Step();
  EXPECT_TRUE(console.ShowDateTime);
  ASSERT_EQ(Shown().size(), 3u);
  // The time takes 12 characters and changes with each run, so only what follows it is compared.
  EXPECT_EQ(Shown()[1].substr(12), " (3): same");  // "HH:mm:ss.fff (3): same"
  Click(*console.showLatestToggle);
  EXPECT_FALSE(console.ShowLatest);
  console.clearButton->Press();
  Step();
  EXPECT_EQ(console.Count(), 0u);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(GUIConsoleWindow, DraggedByItsTitleBarAndPlacedAgainWhenShownByTheToggleKey) {
  // The title bar spans the window's top 20 pixels: its middle is 30 pixels below the top.
  ui::EventSystem::PointerDown({400, 570});
  ui::EventSystem::PointerMove({430, 540});
  ui::EventSystem::PointerMove({450, 520});
  ui::EventSystem::PointerUp({450, 520});
  // The pointer moved 50 right and 50 down in all. Pointer y runs upwards and the window's y
  // downwards, so 570 to 520 takes the window from 20 to 70. Its size is unchanged.
  EXPECT_EQ(console.windowRect(), (ui::Rect{70, 70, 760, 560}));

  // The new margin takes effect when the window is shown again, which also drops the dragged
  // position. On 1000 x 700 the width is 1000 - 50 - 20 = 930 and the height 700 - 40 = 660.
  console.LeftMargin = 50;
  PressToggleKey();
  EXPECT_FALSE(console.Show);
  EXPECT_FALSE(WindowUp());
  engine::Screen::SetSize(1000, 700);
  PressToggleKey();
  EXPECT_TRUE(console.Show);
  EXPECT_TRUE(WindowUp());
  EXPECT_EQ(console.windowRect(), (ui::Rect{50, 20, 930, 660}));
}

TEST_F(GUIConsoleWindow, KeepsTheLatestEntriesAndHearsNothingWhileDisabled) {
  console.MaxLogEntries = 3;
  for (const char* message : {"1", "2", "3", "4", "5"}) engine::Console::Info(message);
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "4", "5"}));
  console.SetEnabled(false);
  EXPECT_FALSE(WindowUp());
  engine::Console::Info("unheard");
  console.SetEnabled(true);
  Step();
  // The line logged while disabled is not delivered later, and the entries from before are still
  // there.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(GUIConsoleWindow, IsDrawnWithItsLinesInTheirColours) {
  // The same size as the fixture's screen, so screen positions of labels can be used directly as
  // pixel positions.
  const auto window = support::ScreenshotWindow(800, 600);
  engine::Console::Info("started");
  engine::Console::Warning("careful");
  Step();
  auto& renderer = window->renderer();
  ASSERT_TRUE(support::Screenshot(renderer, "gui_console.png"));
  const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
  // Yellow pixels in the warning's line, none in the line above it.
  auto yellow = [&](const ui::Label& label) {
    const ui::Canvas* canvas = nullptr;
    // Walks up to the nearest canvas, whose scale turns the label's rectangle into pixels. The
    // label must be under a canvas, since nothing else ends the loop.
    for (const engine::Transform* t = &label.transform(); canvas == nullptr; t = t->parent())
      canvas = t->gameObject().GetComponent<ui::Canvas>();
    const ui::Rect r = canvas->ToScreen(label.rectTransform().WorldRect());
    int count = 0;
    // The rectangle is cut to the frame before it is used, which keeps the index into the pixels
    // within range. Each pixel has 4 bytes and each row 800 pixels.
    for (int y = std::max(0, int(r.y)); y < std::min(600, int(r.yMax())); ++y) {
      for (int x = std::max(0, int(r.x)); x < std::min(800, int(r.xMax())); ++x) {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 800 + x) * 4];
        // The warning colour is about (255, 235, 4), so it passes all three limits, while white
        // fails on its high blue value.
        count += p[0] > 200 && p[1] > 180 && p[2] < 80;
      }
    }
    return count;
  };
  EXPECT_GT(yellow(*console.lineLabels[1]), 20);
  EXPECT_EQ(yellow(*console.lineLabels[0]), 0);
  // A short list starts at the top of the window, under the title bar.
  EXPECT_LT(console.lineLabels[0]->rectTransform().WorldRect().yMax(),
            600 - GUIConsole::kTitleBarHeight - 20 + 1);
  EXPECT_GT(console.lineLabels[0]->rectTransform().WorldRect().yMax(),
            600 - GUIConsole::kTitleBarHeight - 40);
}

TEST_F(GUIConsoleWindow, TakesLinesFromOtherThreads) {
  std::thread writer([] {
    for (int i = 0; i < 200; ++i) engine::Console::Info("from a socket thread");
  });
  for (int i = 0; i < 5; ++i) Step();
  writer.join();
  // This step has to come after the join: it takes in the lines that were logged after the loop's
  // last frame. Exactly 200 then means that none was lost or listed twice.
  Step();
  EXPECT_EQ(console.Count(), 200u);
  EXPECT_EQ(Shown().size(), 200u);
}

}  // namespace
