/*
 * Runs the rating dialog from the first star click to its own destruction. Setup supplies the
 * connection that a rating is saved over, and Start wires the buttons and shows the star panel.
 * Five stars open the store page and are sent at once, while one to four wait in starsGiven
 * through the confirmation and feedback panels. Both paths meet in RateGameOnServer, whose success
 * callback chooses the ending: the thank-you panel, or a toast followed by destruction.
 */
#include "game/client/rate_us.h"

#include "engine/object_map.h"
#include "engine/objects.h"
#include "game/audio/audio_manager.h"
#include "game/client/analytics_manager.h"
#include "game/client/rate_packet.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/root_request.h"
#include "game/services/i_loading_overlay.h"
#include "base/slog/log.h"
#include "game/ui/on_click.h"
#include "game/ui/text_manager.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/label.h"

namespace Vellgard {

void RateUs::Setup(std::shared_ptr<IRootConnection> connection, std::function<void()> openRatingPage) {
  connection_ = std::move(connection);
  openRatingPage_ = std::move(openRatingPage);
}

void RateUs::Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void RateUs::PlayButtonSound() {
  // The interface click: the shield hit at volume 1 and a pitch between 0.6 and 1.
  if (engine::Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayUIClick(false);
}

void RateUs::Start() {
  // The handlers hold the dialog weakly: a click may come in the frame it is destroyed.
  engine::Ref<RateUs> self(this);
  OnClick(laterButton, this, &RateUs::OnClickContinue);
  // The index is turned into a star count when the handler is made: button 0 rates 1 star and
  // button 4 rates 5. An empty slot is skipped without shifting the others.
  for (std::size_t i = 0; i < starButtons.size(); ++i) {
    if (starButtons[i])
      starButtons[i]->onClick.AddPermanent([self, stars = static_cast<std::int32_t>(i + 1)] {
        if (RateUs* dialog = self.Get()) dialog->Rate(stars);
      });
  }
  OnClick(confirmationButton, this, &RateUs::OnClickConfirm);
  OnClick(continueButton, this, &RateUs::OnClickContinue);
  OnClick(feedbackButton, this, &RateUs::OnClickSendFeedback);
  if (feedbackInput)
    feedbackInput->onEndEdit.AddPermanent([self](const std::string& text) {
      if (RateUs* dialog = self.Get()) dialog->OnInputEntered(text);
    });

  // Sending stays out of reach until OnInputEntered sees an edit end with some text in the field.
  if (feedbackButton) feedbackButton->gameObject().SetActive(false);
  Show(goodRatingPanel, false);
  Show(badRatingPanel, false);
  Show(confirmationPanel, false);
  Show(rateUsPanel, true);
}

// The widget references are listed by hand, so a new one in the class needs its own line here. The
// connection and the page opener are no object references and are left out.
void RateUs::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(laterButton);
  map.Remap(laterPanel);
  map.Remap(rateUsPanel);
  map.Remap(confirmationPanel);
  map.Remap(confirmationButton);
  map.Remap(confirmationText);
  map.Remap(badRatingPanel);
  map.Remap(goodRatingPanel);
  for (auto& star : starButtons) map.Remap(star);
  map.Remap(continueButton);
  map.Remap(feedbackButton);
  map.Remap(feedbackInput);
}

// Counts outside 1 to 5 are dropped, which also keeps the STAR_NAMES index in range: 4 stars read
// entry 3, "Not bad". Below five, the player may pick another star before confirming; the later
// choice replaces both starsGiven and the text.
void RateUs::Rate(std::int32_t starCount) {
  if (starCount < 1 || starCount > 5) return;
  Show(laterPanel, false);
  starsGiven = starCount;
  if (starCount >= 5) {
    // The page opens before the request is sent, so it does not depend on the server's answer.
    if (openRatingPage_) openRatingPage_();
    // The dialog may be closed before the server answers.
    RateGameOnServer(starCount, "", [self = engine::Ref<RateUs>(this)] {
      if (self) self->OnRatedWell();
    });
    return;
  }
  if (confirmationText) {
    confirmationText->SetText("Selected: <b>" + std::to_string(starCount) + "</b> = <b>" +
                              STAR_NAMES[starCount - 1] + "</b>");
  }
  Show(confirmationPanel, true);
}

// Nothing is sent yet: the count stays in starsGiven until the feedback goes with it.
void RateUs::OnClickConfirm() {
  PlayButtonSound();
  Show(badRatingPanel, true);
  Show(rateUsPanel, false);
}

void RateUs::OnInputEntered(const std::string& text) {
  if (feedbackButton) feedbackButton->gameObject().SetActive(!text.empty());
}

void RateUs::OnClickSendFeedback() {
  PlayButtonSound();
  // The text is read from the field at the click, not kept from the last edit. An empty text sends
  // nothing and leaves the dialog open.
  const std::string feedback = feedbackInput ? feedbackInput->text() : std::string();
  if (feedback.empty()) return;
  RateGameOnServer(starsGiven, feedback, [self = engine::Ref<RateUs>(this)] {
    if (self) self->OnFeedbackSent();
  });
}

void RateUs::OnFeedbackSent() {
  // The toast is shown through TextManager, not on one of the dialog's panels, so the dialog can
  // be destroyed straight after.
  if (engine::Ref<TextManager> toast = TextManager::Instance()) {
    toast->Show("Thank you for your feedback", 4, TEXT_COLOR::White);
  }
  Hide();
}

void RateUs::OnRatedWell() {
  Show(rateUsPanel, false);
  Show(goodRatingPanel, true);
}

void RateUs::OnClickContinue() {
  PlayButtonSound();
  Hide();
}

void RateUs::Hide() { engine::Destroy(&gameObject()); }

// The callback runs only after the server accepted the rating. Without a connection neither
// handler runs and the dialog stays as it is.
void RateUs::RateGameOnServer(std::int32_t starCount, const std::string& feedback,
                              std::function<void()> callback) {
  if (!connection_) {
    Log::Error("No root connection to save the rating");
    return;
  }
  RatePacket packet;
  packet.Stars = starCount;
  packet.Feedback = feedback;
  // The success handler captures the count and the callback but not the dialog, so the account and
  // analytics are updated even when the dialog is gone. The callbacks passed in this class check
  // their own weak reference before touching it.
  RootRequest(connection_)
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_RATES_GAME, RootRequest::Packet(packet),
          [starCount, callback = std::move(callback)] {
            Log::Info("<color=green>Rating saved.</color>", LogCategory::NETWORK_DATA);
            // The local player data takes the rating only once the save succeeded, so a failed
            // request leaves GivenRating unchanged.
            if (engine::Ref<PlayerAccount> account = PlayerAccount::Instance()) {
              if (account->PlayerData()) account->PlayerData()->GivenRating = starCount;
            }
            if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
              analytics->LogRating(starCount);
            Log::Info("Rating completed");
            callback();
          },
          [](Tessel::Networking::ResponseStatus, const std::string&) {
            LoadingOverlay::Get().Show("Unable to save the rating", "Retry",
                                       [] { LoadingOverlay::Get().Hide(); });
          });
}

}  // namespace Vellgard
