/*
 * Drives the loading overlay, the toast and the network error indicator as the shared fixture
 * builds them. The overlay tests set a state with SetNShow, run the retry by a tap or a call, and
 * read back text, button and spinner. The toast tests advance the clock in frames of fixed length
 * and follow the label's scale from pop-in to pop-out. Animation depends on stepping the world,
 * while texts and button states are read straight after a call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"
#include "game/ui/jormun_loading.h"
#include "game/ui/loading_overlay_service.h"
#include "shared_panels_fixture.h"
#include "ui/event_system.h"

namespace Vellgard {
namespace {

class LoadingOverlay : public testing::Test {
 protected:
  LoadingManager& overlay() { return *world.panels.loading; }
  bool Turning() { return overlay().jormunLoading->IsRotating(); }
  bool RetryShown() { return overlay().retryGO->activeSelf(); }
  bool SpinnerShown() { return overlay().jormunLoading->gameObject().activeSelf(); }
  test::SharedPanelsFixture world;
};

TEST_F(LoadingOverlay, ShowsProgressOrAFailureWithRetry) {
  struct Step {
    const char* text;
    bool withAction;
    const char* label;
    bool retryShown;
    bool turning;  // the spinner is shown exactly while it turns: never above a retry button
  };
  // The order of the rows counts, since they all act on one overlay. The third row goes from a
  // failure back to progress, so the button and the stopped spinner of the second must be undone.
  const Step steps[] = {
      {"Connecting", false, "Retry", false, true},
      {"Unable to connect", true, "Retry", true, false},
      {"Connecting", false, "Retry", false, true},
      {"A new version is out", true, "Get new version", true, false},
  };
  for (const auto& s : steps) {
    // Rows labelled "Retry" leave the third argument out, which checks the default label. A null
    // action stands for plain progress and an empty lambda is enough to bring up the button.
    if (std::string(s.label) == "Retry") {
      overlay().SetNShow(s.text, s.withAction ? std::function<void()>([] {}) : nullptr);
    } else {
      overlay().SetNShow(s.text, [] {}, s.label);
    }
    EXPECT_TRUE(overlay().IsShown()) << s.text;
    EXPECT_EQ(overlay().text->text(), s.text);
    EXPECT_EQ(overlay().retryText->text(), s.label);
    EXPECT_EQ(RetryShown(), s.retryShown) << s.text;
    EXPECT_EQ(Turning(), s.turning) << s.text;
    EXPECT_EQ(SpinnerShown(), s.turning) << s.text;
  }
  overlay().Hide();
  EXPECT_FALSE(overlay().IsShown());
}

TEST_F(LoadingOverlay, IsUpFromCreationWithoutRetryAndStill) {
  // A newly built set shows the state before the first SetNShow: the overlay is up, yet its
  // spinner stands still.
  auto fresh = SharedPanels::Build();
  EXPECT_TRUE(fresh.loading->IsShown());
  EXPECT_FALSE(fresh.loading->retryGO->activeSelf());
  EXPECT_FALSE(fresh.loading->jormunLoading->IsRotating());
}

TEST_F(LoadingOverlay, RetryRunsTheActionAndLeavesTheOverlayToIt) {
  int retries = 0;
  overlay().SetNShow("Unable to connect", [&] { ++retries; });
  world.Step();
  test::SharedPanelsFixture::TapOn(*overlay().retryGO);
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(overlay().IsShown());
  EXPECT_EQ(overlay().text->text(), "Unable to connect");
  // An action that shows progress again replaces itself; the button goes away.
  overlay().SetNShow("Unable to connect", [this] { overlay().SetNShow("Connecting"); });
  // The action calls SetNShow while the retry is still being handled. What it sets must outlast
  // that handling, so neither the button nor the old action may come back.
  test::SharedPanelsFixture::TapOn(*overlay().retryGO);
  EXPECT_EQ(overlay().text->text(), "Connecting");
  EXPECT_FALSE(RetryShown());
  EXPECT_FALSE(overlay().HasRetryAction());
}

TEST_F(LoadingOverlay, ServiceOfTheAccountDrivesTheSameOverlay) {
  // The service is given no overlay, so it has to reach the shared one by itself.
  LoadingOverlayService service;
  int retries = 0;
  service.Show("Unable to delete the account", "Retry", [&] { ++retries; });
  EXPECT_TRUE(overlay().IsShown());
  EXPECT_TRUE(RetryShown());
  overlay().OnRetry();
  EXPECT_EQ(retries, 1);
  service.Hide();
  EXPECT_FALSE(overlay().IsShown());
}

TEST_F(LoadingOverlay, SpinnerTurnsAHundredDegreesASecond) {
  overlay().SetNShow("Connecting");
  // Five steps of 0.1 s at 100 degrees a second make 50 degrees. The failure that follows stops
  // the spinner, so another 0.1 s leaves the angle at 50.
  for (int i = 0; i < 5; ++i) world.Step(0.1);
  EXPECT_NEAR(overlay().jormunLoading->transform().localEulerAngles().z, 50, 0.01);
  overlay().SetNShow("Unable to connect", [] {});
  world.Step(0.1);
  EXPECT_NEAR(overlay().jormunLoading->transform().localEulerAngles().z, 50, 0.01);
}

class Toast : public testing::Test {
 protected:
  // Show takes its first animation step at once, so a frame of kFrame has to run beforehand to
  // give that step the expected length.
  Toast() { world.Step(kFrame); }  // every frame below lasts kFrame
  ui::Label& label() { return *world.panels.toast->text; }
  float Scale() { return label().transform().localScale().x; }
  static constexpr double kFrame = 0.05;
  test::SharedPanelsFixture world;
};

TEST_F(Toast, PopsInHoldsAndPopsOutOnTheGameClock) {
  struct Timing {
    float hideTime;
  };
  for (const Timing t : {Timing{1}, Timing{4}}) {
    world.panels.toast->Show("Gold added", t.hideTime, TEXT_COLOR::Yellow);
    EXPECT_EQ(label().text(), "Gold added");
    EXPECT_NEAR(label().color.g, 0.92156863f, 1e-6f);
    double elapsed = 0;
    // Minus one means not seen yet. The three moments are noted in order: full size, first
    // shrinking frame, emptied text.
    double fullAt = -1;
    double shrinkAt = -1;
    double emptyAt = -1;
    float lastScale = Scale();
    // The limit of 10 s ends the loop if the text never empties. The longer toast needs about 5 s:
    // 0.5 growing, 4 held and 0.5 shrinking.
    while (emptyAt < 0 && elapsed < 10) {
      world.Step(kFrame);
      elapsed += kFrame;
      const float s = Scale();
      if (fullAt < 0 && std::abs(s - 1.1f) < 1e-6f) fullAt = elapsed;
      // A smaller scale counts as shrinking only after full size was reached, and lastScale holds
      // the value of the frame before.
      if (fullAt >= 0 && shrinkAt < 0 && s < lastScale) shrinkAt = elapsed;
      if (label().text().empty()) emptyAt = elapsed;
      EXPECT_GE(s, 0);
      EXPECT_LE(s, 1.1f + 1e-6f);
      lastScale = s;
    }
    // 0.5 s growing (the first step ran at Show), hideTime held, 0.5 s shrinking.
    EXPECT_NEAR(fullAt, 0.45, 1e-6) << t.hideTime;
    // The frame that first looks smaller comes after the hold has ended, hence the extra frame.
    // For a hideTime of 1 the gap may be 1.00 to 1.10 s.
    EXPECT_NEAR(shrinkAt - fullAt, t.hideTime + kFrame, kFrame + 1e-6) << t.hideTime;
    EXPECT_NEAR(emptyAt - shrinkAt, 0.5, kFrame + 1e-6) << t.hideTime;
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(label().color.a, 0);
  }
}

TEST_F(Toast, ANewToastReplacesTheOldOneAtOnceFromScaleZero) {
  world.panels.toast->Show("First", 1, TEXT_COLOR::White);
  // Twelve frames are 0.6 s, past the 0.5 s of growing and still inside the hold, so the second
  // toast interrupts one at full size.
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  ASSERT_FLOAT_EQ(Scale(), 1.1f);
  world.panels.toast->Show("Second", 1, TEXT_COLOR::Red);
  EXPECT_EQ(label().text(), "Second");
  // The first step of the new pop-in: one frame of 0.5 s from zero.
  const float t = static_cast<float>(kFrame / 0.5);
  // The growth follows the curve 3t² - 2t³. With t = 0.05 / 0.5 = 0.1 that is 0.028, so the scale
  // is about 0.031 and not the 1.1 left by the first toast.
  EXPECT_NEAR(Scale(), 1.1f * (3 * t * t - 2 * t * t * t), 1e-5f);
  EXPECT_EQ(label().color.r, TextManager::kDefaultDarkRed.r);
  for (int i = 0; i < 12; ++i) world.Step(kFrame);
  EXPECT_EQ(label().text(), "Second");  // the first toast's hold no longer runs
}

TEST_F(Toast, ZeroHideTimeChangesTextAndColourButShowsNothing) {
  world.panels.toast->Show("Quiet", 0, TEXT_COLOR::Yellow);
  // Five frames are 0.25 s, by which time an ordinary toast would have grown well above zero.
  for (int i = 0; i < 5; ++i) world.Step(kFrame);
  EXPECT_EQ(label().text(), "Quiet");
  EXPECT_EQ(Scale(), 0);
}

TEST(NetworkError, ShowAndHideSwitchTheIndicator) {
  test::SharedPanelsFixture world;
  EXPECT_FALSE(world.panels.networkError->errorGO->activeSelf());
  world.panels.networkError->Show();
  EXPECT_TRUE(world.panels.networkError->errorGO->activeSelf());
  world.panels.networkError->Hide();
  EXPECT_FALSE(world.panels.networkError->errorGO->activeSelf());
}

}  // namespace
}  // namespace Vellgard
