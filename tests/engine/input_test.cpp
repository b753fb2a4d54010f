/*
 * Tests how queued input events become per-frame state for keys, mouse, touches and typed text.
 * Events are queued first and show up only after the next Step, so a test alternates between
 * queueing, stepping and reading. Key cases are table-driven: one row lists what to queue before
 * each frame and what that frame must report. Events that arrive together are spread over later
 * frames where one frame could not show them.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// What GetKeyDown / GetKey / GetKeyUp say in one frame, as "D", "H", "U" letters.
std::string KeyState(KeyCode key) {
  // Several letters can appear together: the frame of a press reads "DH", and the frame of a
  // release reads "U" alone because the key is no longer held.
  std::string s;
  if (Input::GetKeyDown(key)) s += "D";
  if (Input::GetKey(key)) s += "H";
  if (Input::GetKeyUp(key)) s += "U";
  return s;
}

struct KeyCase {
  const char* name;
  // One entry means one frame, and an empty function is a frame without events. `states` needs the
  // same number of entries.
  std::vector<std::function<void()>> beforeFrame;  // events queued before each frame
  std::vector<std::string> states;                 // state seen in each frame
};

class Keys : public testing::TestWithParam<KeyCase> {};

TEST_P(Keys, DownAndUpLastOneFrame) {
  engine::Engine engine;
  std::vector<std::string> seen;
  for (const auto& queue : GetParam().beforeFrame) {
    if (queue) queue();
    engine.Step(0.01);
    seen.push_back(KeyState(KeyCode::Escape));
  }
  EXPECT_EQ(seen, GetParam().states);
}

void Press() { Input::QueueKey(KeyCode::Escape, true); }
void Release() { Input::QueueKey(KeyCode::Escape, false); }

// Two taps queued at once take four frames, DH, U, DH, U, since a key shows one change per frame.
// A repeated press is no change, so it uses up no frame: Press, Press, Release reads DH, H, U.
const KeyCase kKeyCases[] = {
    {"PressHoldRelease", {Press, nullptr, Release, nullptr}, {"DH", "H", "U", ""}},
    {"TapInsideOneFrameIsNotLost",
     {[] {
        Press();
        Release();
      },
      nullptr, nullptr},
     {"DH", "U", ""}},
    {"RepeatedPressWhileHeldIsNoNewDown", {Press, Press, Release}, {"DH", "H", "U"}},
    {"ReleaseWithoutPressIsIgnored", {Release, nullptr}, {"", ""}},
    {"TwoTapsInOneFrameSpreadOverFrames",
     {[] {
        Press();
        Release();
        Press();
        Release();
      },
      nullptr, nullptr, nullptr, nullptr},
     {"DH", "U", "DH", "U", ""}},
};

// The row's name becomes part of the gtest name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Keys, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(Input, KeyCodesKeepTheirNumbersAndNames) {
  EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
  EXPECT_EQ(static_cast<int>(KeyCode::Return), 13);
  EXPECT_EQ(static_cast<int>(KeyCode::KeypadEnter), 271);
  EXPECT_EQ(static_cast<int>(KeyCode::A), 97);
  EXPECT_EQ(static_cast<int>(KeyCode::Alpha9), 57);
  EXPECT_EQ(engine::ToString(KeyCode::Escape), "Escape");
  EXPECT_EQ(engine::ToString(KeyCode::Q), "Q");
  EXPECT_EQ(engine::ToString(KeyCode::Alpha1), "Alpha1");
}

TEST(Input, MouseButtonsAndPositionPerFrame) {
  engine::Engine engine;
  Input::QueueMouseMove({10, 20});
  Input::QueueMouseButton(0, true);
  // Queued in the same frame as the press, the release is held back to the next one, as for keys.
  Input::QueueMouseButton(0, false);
  engine.Step(0.01);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (engine::Vector2{10, 20}));
  engine.Step(0.01);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, TouchGoesThroughItsPhases) {
  engine::Engine engine;
  std::vector<TouchPhase> phases;
  auto frame = [&] {
    engine.Step(0.01);
    // Canceled stands here for a frame without exactly one touch; no Canceled event is ever
    // queued.
    phases.push_back(Input::touchCount() == 1 ? Input::GetTouch(0).phase : TouchPhase::Canceled);
  };
  // 4 is the finger's id, while GetTouch(0) takes an index into the current touches.
  Input::QueueTouch(4, TouchPhase::Began, {1, 1});
  Input::QueueTouch(4, TouchPhase::Moved, {2, 1});  // moved in its first frame: still began
  frame();
  EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{2, 1}));
  // Nothing is queued for this frame, so the touch stays and reports Stationary.
  frame();
  Input::QueueTouch(4, TouchPhase::Moved, {5, 1});
  frame();
  // The delta is measured from the previous frame's position: 5 - 2 = 3.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{3, 0}));
  Input::QueueTouch(4, TouchPhase::Ended, {5, 1});
  // An ended touch is still listed for this one frame and is gone in the next.
  frame();
  frame();
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                             TouchPhase::Ended, TouchPhase::Canceled}));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, TypedTextLastsOneFrame) {
  engine::Engine engine;
  Input::QueueText("h");
  Input::QueueText("é");
  engine.Step(0.01);
  // Texts queued before the same frame are joined in the order they came.
  EXPECT_EQ(Input::inputString(), "hé");
  engine.Step(0.01);
  EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
