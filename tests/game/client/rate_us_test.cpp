/*
 * The rating dialog is played through from the star row to its close, with taps and typed keys
 * going through the event system as a player's would. A low rating is confirmed, then feedback is
 * typed and sent. Five stars open the rating page and send at once. The tests act as the server:
 * they read the packets a fake connection has collected and answer them by index, and the
 * account's rating changes on a successful answer. Sounds, overlay calls and the opened address
 * are recorded, and a parameterised test at the end checks the click sound button by button.
 */
#include "game/client/rate_us.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "game/audio/audio_manager.h"
#include "game/audio/recording_sound_output.h"
#include "game/client/rate_packet.h"
#include "game/client/rate_us_dialog.h"
#include "game/network/player_account.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/shared_panels.h"
#include "platform/stored_settings.h"
#include "platform/url_opener.h"
#include "support/fake_root_connection.h"
#include "support/temp_dir.h"
#include "ui/button.h"
#include "ui/event_system.h"
#include "ui/input_field.h"
#include "ui/label.h"
#include "ui/rect_transform.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tessel::Networking::ResponseStatus;
using vellgard_test::FakeRootConnection;

constexpr const char* kRatingPage = "https://store.example.com/app?id=vellgard&review=1";

// Writes down each call in order and keeps the retry action without running it, so a test decides
// when retry is pressed.
class RecordingOverlay final : public ILoadingOverlay {
 public:
  std::vector<std::string> events;
  std::function<void()> retry;
  void Show(const std::string& text, const std::string& label, std::function<void()> action) override {
    events.push_back(text + " / " + label);
    retry = std::move(action);
  }
  void Hide() override { events.push_back("hide"); }
};

TEST(RatePacketTest, WritesStarsThenFeedback) {
  RatePacket packet;
  packet.Stars = 2;
  packet.Feedback = "Ok";
  // The stars take four bytes, high byte first, then the text follows with a two-byte length in
  // front: 0 0 0 2 for two stars, 0 2 for two characters, then the characters.
  EXPECT_EQ(packet.ToBytes(), (Bytes{0, 0, 0, 2, 0, 2, 'O', 'k'}));
}

// The dialog built from its template on a 720 x 1280 screen with the shared panels, its
// sounds recorded, its saves going to a fake root server and the rating page opened through
// a launcher that writes down the address it was given.
class RateUsDialogTest : public ::testing::Test {
 public:
  RateUsDialogTest() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    AudioManager::SetSettings(&settings);
    // The address goes to a side file that is then renamed, so the awaited file appears complete.
    // The test polls for its existence and would otherwise risk reading it half written.
    launcher =
        dir.Write("launcher", "#!/bin/sh\nprintf '%s' \"$2\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");
    ::chmod(launcher.c_str(), 0755);
    audio.Setup(sound, AudioClips::Default());
    // The loading panel is up from its creation and would cover the dialog, taking its taps.
    panels.loading->Hide();
    // Set after the shared panels are built, so the dialog's saves report to the recorder.
    LoadingOverlay::Set(overlay);
    // A fresh entry whose given rating is 0, which the failure tests rely on.
    account.SetPlayer(std::make_shared<PlayerDbEntry>());
    // Held as a reference that turns false once the object is destroyed, which is how the tests
    // see the dialog close.
    dialog = engine::Ref<RateUs>(&BuildRateUsDialog(connection, [this] {
      platform::UrlOpener({launcher.string(), opened.string()}).Open(kRatingPage);
    }));
    // The buttons respond after the dialog's first frame. Sounds made up to here are then dropped.
    Step();
    sound->Clear();
  }
  // The overlay and the settings are reached through process-wide pointers, so they are taken back
  // before the members they point to are destroyed.
  ~RateUsDialogTest() override {
    LoadingOverlay::Reset();
    AudioManager::SetSettings(nullptr);
    ui::EventSystem::Reset();
  }

  void Step() { world.Step(1.0 / 30); }
  // Taps the centre of the widget's rectangle through the event system, so a widget covered by
  // another would not get the tap.
  static void Tap(const engine::GameObject& widget) {
    ui::EventSystem::Tap(widget.GetComponent<ui::RectTransform>()->WorldRect().center());
  }
  static void Tap(const engine::Ref<ui::Button>& button) { Tap(button->gameObject()); }
  // Focuses the field, deletes what is there one character at a time, types the new text and
  // commits it with Return. A second call therefore replaces the text and does not append to it.
  void TypeFeedback(const std::string& text) {
    Tap(dialog->feedbackInput->gameObject());
    while (!dialog->feedbackInput->text().empty()) ui::EventSystem::PressKey(engine::KeyCode::Backspace);
    ui::EventSystem::TypeText(text);
    ui::EventSystem::PressKey(engine::KeyCode::Return);
  }
  // The address the launcher got, or none when it was not started within the time.
  std::optional<std::string> OpenedPage(std::chrono::milliseconds wait = std::chrono::seconds(5)) const {
    // Real time, since the launcher is a separate process that the manual clock does not drive. A
    // test expecting no page passes a short wait, so as not to sit through the full five seconds.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!std::filesystem::exists(opened)) {
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return (std::ostringstream() << std::ifstream(opened).rdbuf()).str();
  }
  // Asks for the state in the hierarchy, so a panel that is active itself under an inactive parent
  // counts as hidden.
  bool Shown(const engine::Ref<engine::GameObject>& panel) const { return panel->activeInHierarchy(); }
  bool Shown(const engine::Ref<ui::Button>& button) const { return button->gameObject().activeInHierarchy(); }
  // Decodes the packet sent at this position, counting from 0. The caller checks that so many were
  // sent.
  RatePacket Sent(std::size_t i) { return connection->Decrypted<RatePacket>(i); }

  support::TempDir dir;
  platform::StoredSettings settings{dir / "settings.db"};
  std::filesystem::path launcher;
  std::filesystem::path opened = dir / "opened";
  // Declared before the audio, panels and account below, since their objects are created in this
  // engine and need it to exist.
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  std::shared_ptr<RecordingSoundOutput> sound = std::make_shared<RecordingSoundOutput>();
  AudioManager& audio = engine::GameObject::Create("audio").AddComponent<AudioManager>();
  SharedPanels panels = SharedPanels::Build();
  std::shared_ptr<FakeRootConnection> connection = std::make_shared<FakeRootConnection>();
  std::shared_ptr<RecordingOverlay> overlay = std::make_shared<RecordingOverlay>();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  engine::Ref<RateUs> dialog;
};

TEST_F(RateUsDialogTest, StartsOnTheStars) {
  EXPECT_TRUE(Shown(dialog->rateUsPanel));
  EXPECT_TRUE(Shown(dialog->laterPanel));
  EXPECT_FALSE(Shown(dialog->confirmationPanel));
  EXPECT_FALSE(Shown(dialog->badRatingPanel));
  EXPECT_FALSE(Shown(dialog->goodRatingPanel));
  EXPECT_FALSE(Shown(dialog->feedbackButton));
}

TEST_F(RateUsDialogTest, TwoStarsConfirmThenFiveOpenTheRatingPageAndSave) {
  // The buttons count from 0, so index 1 is two stars.
  Tap(dialog->starButtons[1]);
  EXPECT_EQ(dialog->starsGiven, 2);
  EXPECT_EQ(dialog->confirmationText->text(), "Selected: <b>2</b> = <b>Weak</b>");
  // The stored text keeps its markup, while the visible text is what remains once the tags are
  // taken out.
  EXPECT_EQ(dialog->confirmationText->VisibleText(), "Selected: 2 = Weak");
  EXPECT_TRUE(Shown(dialog->confirmationPanel));
  EXPECT_FALSE(Shown(dialog->laterPanel));
  // Fewer than five stars just ask for confirmation, and nothing is sent yet.
  EXPECT_TRUE(connection->sent.empty());

  // Five stars skip the confirmation, even after a lower choice was waiting for one.
  Tap(dialog->starButtons[4]);
  EXPECT_EQ(OpenedPage(), kRatingPage);  // before the server answers
  ASSERT_EQ(connection->sent.size(), 1u);
  EXPECT_EQ(connection->sent[0].opCode, 8);
  EXPECT_EQ(Sent(0).Stars, 5);
  EXPECT_EQ(Sent(0).Feedback, "");
  // The dialog stays on the stars until the server has answered.
  EXPECT_TRUE(Shown(dialog->rateUsPanel));

  connection->Answer(0, ResponseStatus::Success, {});
  // The account takes the rating from a successful answer, not from the tap.
  EXPECT_EQ(account.PlayerData()->GivenRating, 5);
  EXPECT_EQ(overlay->events, (std::vector<std::string>{"Saving / Retry", "hide"}));
  EXPECT_FALSE(Shown(dialog->rateUsPanel));
  ASSERT_TRUE(Shown(dialog->goodRatingPanel));

  Tap(dialog->continueButton);
  // Closing takes effect by the next frame, after which the reference is empty.
  Step();
  EXPECT_FALSE(dialog);
}

TEST_F(RateUsDialogTest, FeedbackSendsOnlyATypedText) {
  Tap(dialog->starButtons[0]);
  // Confirming a low rating leads to the feedback panel and sends nothing by itself. The packet
  // goes out with the feedback button.
  Tap(dialog->confirmationButton);
  EXPECT_TRUE(Shown(dialog->badRatingPanel));
  EXPECT_FALSE(Shown(dialog->rateUsPanel));
  EXPECT_FALSE(Shown(dialog->feedbackButton));

  TypeFeedback("Too hard");
  EXPECT_TRUE(Shown(dialog->feedbackButton));
  // Clearing the field hides the send button again, so an empty text cannot be sent.
  TypeFeedback("");
  EXPECT_FALSE(Shown(dialog->feedbackButton));
  TypeFeedback("Too <b>hard</b>");
  ASSERT_TRUE(Shown(dialog->feedbackButton));
  Tap(dialog->feedbackButton);

  ASSERT_EQ(connection->sent.size(), 1u);
  EXPECT_EQ(Sent(0).Stars, 1);
  // Tags typed by the player travel unchanged and are not stripped.
  EXPECT_EQ(Sent(0).Feedback, "Too <b>hard</b>");
  // A low rating must not open the rating page. The short wait gives a launcher started by mistake
  // some time to show up.
  EXPECT_FALSE(OpenedPage(std::chrono::milliseconds(100)).has_value());
  connection->Answer(0, ResponseStatus::Success, {});
  EXPECT_EQ(account.PlayerData()->GivenRating, 1);
  EXPECT_EQ(panels.toast->text->text(), "Thank you for your feedback");
  Step();
  EXPECT_FALSE(dialog);
}

TEST_F(RateUsDialogTest, FailedSaveShowsRetryThatOnlyHidesTheOverlay) {
  Tap(dialog->starButtons[2]);
  Tap(dialog->confirmationButton);
  TypeFeedback("Needs more maps");
  Tap(dialog->feedbackButton);
  ASSERT_EQ(connection->sent.size(), 1u);
  connection->Answer(0, ResponseStatus::Failed, Bytes{'n', 'o'});
  EXPECT_EQ(account.PlayerData()->GivenRating, 0);
  // The saving overlay is hidden before the failure text is shown, and the failure comes with its
  // own retry label.
  EXPECT_EQ(overlay->events,
            (std::vector<std::string>{"Saving / Retry", "hide", "Unable to save the rating / Retry"}));
  ASSERT_TRUE(overlay->retry);
  overlay->retry();
  EXPECT_EQ(overlay->events.back(), "hide");
  EXPECT_EQ(connection->sent.size(), 1u);  // retry sends nothing
  Step();
  // The failed save leaves the dialog open with the typed text in place, so the second send
  // carries the same feedback.
  ASSERT_TRUE(dialog);  // still there to try again
  Tap(dialog->feedbackButton);
  EXPECT_EQ(connection->sent.size(), 2u);
  EXPECT_EQ(Sent(1).Feedback, "Needs more maps");
}

TEST_F(RateUsDialogTest, FailedFiveStarSaveLeavesTheRatingUnset) {
  Tap(dialog->starButtons[4]);
  // The page opens before the answer is known, so a failed save cannot take it back. It leaves the
  // rating at 0 and the dialog on the stars.
  EXPECT_EQ(OpenedPage(), kRatingPage);
  connection->Answer(0, ResponseStatus::Failed, Bytes{'n', 'o'});
  EXPECT_EQ(account.PlayerData()->GivenRating, 0);
  EXPECT_TRUE(Shown(dialog->rateUsPanel));
  EXPECT_FALSE(Shown(dialog->goodRatingPanel));
}

// Each case brings the dialog to where its button shows, then presses it. Confirm, send and
// continue (and later, which continues) play the interface click once; a star plays nothing.
struct ButtonCase {
  const char* name;
  // Both steps are functions because the dialog they act on exists once the fixture has been built
  // for the case.
  std::function<void(RateUsDialogTest&)> before;
  std::function<engine::Ref<ui::Button>(RateUsDialogTest&)> button;
  bool clicks;
};

// Adds the case parameter to the dialog fixture, so each case gets a fresh dialog.
class RateUsButtonSound : public RateUsDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(RateUsButtonSound, PlaysTheInterfaceClickOnlyWhereItShould) {
  GetParam().before(*this);
  // Cleared after the preparation, whose own taps may have clicked, so just the tested press is
  // counted.
  sound->Clear();
  Tap(GetParam().button(*this));
  if (!GetParam().clicks) {
    EXPECT_TRUE(sound->Sounds().empty());
    return;
  }
  ASSERT_EQ(sound->Sounds().size(), 1u);
  const auto& played = sound->Sounds()[0];
  // The interface click uses the shield hit clip. Its pitch is checked as a range from 0.6 to 1.0.
  EXPECT_EQ(played.clip, AudioClips::Default().shieldHitSound);
  EXPECT_FLOAT_EQ(played.volume, 1.0f);
  EXPECT_GE(played.pitch, 0.6f);
  EXPECT_LE(played.pitch, 1.0f);
}

void Nothing(RateUsDialogTest&) {}
void OneStar(RateUsDialogTest& t) { RateUsDialogTest::Tap(t.dialog->starButtons[0]); }
// Brings the dialog to where the send button is visible: one star, confirmed, with a text in the
// field.
void FeedbackTyped(RateUsDialogTest& t) {
  OneStar(t);
  RateUsDialogTest::Tap(t.dialog->confirmationButton);
  t.TypeFeedback("Fine");
}
// The continue button sits on the panel that a successful five-star save brings up, so the
// server's answer is given here. Waiting for the page first lets the launcher finish its work in
// the temporary directory.
void RatedWell(RateUsDialogTest& t) {
  RateUsDialogTest::Tap(t.dialog->starButtons[4]);
  ASSERT_TRUE(t.OpenedPage());
  t.connection->Answer(0, ResponseStatus::Success, {});
}

// The star case presses index 3, four stars, which asks for confirmation without sending or
// opening anything. The later button needs no preparation, as it is visible from the start.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RateUsButtonSound,
    ::testing::Values(
        ButtonCase{"star", Nothing, [](RateUsDialogTest& t) { return t.dialog->starButtons[3]; }, false},
        ButtonCase{"later", Nothing, [](RateUsDialogTest& t) { return t.dialog->laterButton; }, true},
        ButtonCase{"confirm", OneStar, [](RateUsDialogTest& t) { return t.dialog->confirmationButton; },
                   true},
        ButtonCase{"send", FeedbackTyped, [](RateUsDialogTest& t) { return t.dialog->feedbackButton; }, true},
        ButtonCase{"continue", RatedWell, [](RateUsDialogTest& t) { return t.dialog->continueButton; },
                   true}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vellgard
