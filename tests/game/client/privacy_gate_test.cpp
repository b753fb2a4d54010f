/*
 * These tests check how the privacy gate, the loading overlay and the exit dialog share input when
 * they are stacked. The panels come from a shared fixture with a call log, and input arrives as
 * queued Escape keys or as taps on widgets, so whichever panel is on top has to take it.
 * Acceptance is observed in two places: the counter raised by the gate's callback and the key in
 * the settings store. Both must stay untouched until the accept button is tapped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../ui/shared_panels_fixture.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/objects.h"
#include "game/client/privacy_policy.h"
#include "game/ui/link_opener.h"
#include "platform/stored_settings.h"
#include "platform/url_opener.h"
#include "support/diagnostics_capture.h"
#include "support/temp_dir.h"
#include "ui/event_system.h"

namespace Vellgard {
namespace {

// The first start: the loading overlay is up from its creation and the privacy gate above it.
class PrivacyGate : public testing::Test {
 protected:
  PrivacyGate() {
    static support::TempDir settingsDir;  // the gate stores its acceptance in the default store
    setenv("VELLGARD_SETTINGS_DB", (settingsDir / "settings.db").c_str(), 1);
    // The directory is static and shared by these tests, so an acceptance stored by one of them
    // has to be wiped before the next.
    platform::StoredSettings::Default().DeleteAll();
  }

  PrivacyPolicy& OpenGate() {
    PrivacyPolicy& gate = PrivacyPolicy::Build();
    // Set before the gate is shown, so that no acceptance can go uncounted.
    gate.OnAccepted = [this] { ++accepted; };
    gate.Show(true);
    world.Step();  // the buttons are wired when the panels first run
    return gate;
  }
  // The release gets its own frame. Without it a second call would find the key still held and
  // would not be a new press.
  void PressBack() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    world.Step();
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    world.Step();
  }
  ExitManager& exitDialog() { return *world.panels.exitDialog; }
  LoadingManager& overlay() { return *world.panels.loading; }

  test::SharedPanelsFixture world;
  int accepted = 0;
};

TEST_F(PrivacyGate, BackKeyOpensTheExitDialogAndNeverDismissesTheGate) {
  struct Case {
    const char* name;
    bool gate;
    const char* overlayText;  // shown with a retry action when it is a failure
    bool failure;
    bool dialogOpenBefore;
    bool dialogOpenAfter;
  };
  // With the dialog down, Back opens it whatever lies beneath. With the dialog up, Back closes it
  // again and the panel below stays.
  const Case cases[] = {
      {"gate up", true, "", false, false, true},
      {"overlay up", false, "Connecting with the gods", false, false, true},
      {"overlay up with retry", false, "Unable to connect to the Internet", true, false, true},
      {"exit dialog up over the gate", true, "", false, true, false},
      {"exit dialog up over the overlay", false, "Disconnected.\nReconnecting", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so entries and a dialog left by the previous case are removed
    // first.
    BackKeyStack::Entries().clear();
    exitDialog().Hide();
    PrivacyPolicy* gate = c.gate ? &OpenGate() : nullptr;
    // An empty function stands for no retry action. The overlay is shown in the gate cases too,
    // with an empty text, so the gate has it underneath.
    overlay().SetNShow(c.overlayText, c.failure ? std::function<void()>([] {}) : nullptr);
    // The dialog is opened by a Back press of its own, which makes the press under test the second
    // one.
    if (c.dialogOpenBefore) PressBack();
    ASSERT_EQ(exitDialog().IsVisible(), c.dialogOpenBefore);

    PressBack();
    EXPECT_EQ(exitDialog().IsVisible(), c.dialogOpenAfter);
    EXPECT_EQ(BackKeyStack::Entries().size(), c.dialogOpenAfter ? 1u : 0u);  // the dialog's own entry only
    EXPECT_TRUE(overlay().IsShown());
    EXPECT_EQ(overlay().text->text(), c.overlayText);
    if (gate != nullptr) {
      EXPECT_TRUE(gate->IsVisible());
      EXPECT_EQ(accepted, 0);
      // The key must be absent altogether: a dismissed gate may not even store a refusal.
      EXPECT_FALSE(platform::StoredSettings::Default().HasKey(PrivacyPolicy::PRIVACY_POLICY_KEY));
      // Destroyed at once and not at the end of a frame, so the next case starts without this
      // gate.
      engine::DestroyImmediate(&gate->gameObject());
    }
  }
}

TEST_F(PrivacyGate, ExitDialogAboveTheGateAndTheFailedOverlayTakesTheClicks) {
  PrivacyPolicy& gate = OpenGate();
  int retries = 0;
  // Puts a live retry action under the dialog. If a tap fell through, the counter would show it.
  overlay().SetNShow("Unable to connect to the Internet", [&] { ++retries; });
  PressBack();
  // Drops what opening the dialog logged, so the list holds the tap's calls alone.
  world.log->calls.clear();
  const auto& cancel = exitDialog().cancelButton->gameObject();
  test::SharedPanelsFixture::TapOn(cancel);
  EXPECT_FALSE(exitDialog().IsVisible());
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"click"}));
  EXPECT_TRUE(gate.IsVisible());

  // Cancel closed the dialog, so it has to be opened again for the exit button.
  PressBack();
  world.log->calls.clear();
  test::SharedPanelsFixture::TapOn(exitDialog().exitButton->gameObject());
  EXPECT_TRUE(engine::Application::isQuitRequested());
  // Leaving logs this one call and no click, unlike cancel.
  EXPECT_EQ(world.log->calls, (std::vector<std::string>{"give up"}));
  EXPECT_EQ(retries, 0);
  EXPECT_EQ(accepted, 0);
}

TEST_F(PrivacyGate, AcceptingStoresTheAnswerAndRunsTheStartUp) {
  PrivacyPolicy& gate = OpenGate();
  test::SharedPanelsFixture::TapOn(gate.acceptButton->gameObject());
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(platform::StoredSettings::Default().GetInt(PrivacyPolicy::PRIVACY_POLICY_KEY, 0), 1);
  // Accepting leaves nothing on the back-key stack.
  EXPECT_TRUE(BackKeyStack::Entries().empty());
}

TEST_F(PrivacyGate, ALinkThatCannotBeOpenedSaysSoWithAToastAndInTheLog) {
  support::DiagnosticsCapture log;
  // Gives the shared panels their first frame before the toast is used.
  world.Step();
  // No launcher of this name is expected to exist, so opening fails before any process is started.
  const platform::UrlOpener missing({"vellgard-no-such-launcher"});
  EXPECT_FALSE(LinkOpener::Open("https://vellgard.example.com/privacy", missing));
  EXPECT_EQ(world.panels.toast->text->text(), LinkOpener::kFailedText);
  // An assertion, because the next line reads the first entry.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("cannot find the launcher"), std::string::npos) << log.Errors()[0];
}

}  // namespace
}  // namespace Vellgard
