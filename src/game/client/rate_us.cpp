#include "game/client/rate_us.h"

#include "engine/objects.h"
#include "game/client/analytics_manager.h"
#include "game/client/rate_packet.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/root_request.h"
#include "game/services/i_loading_overlay.h"
#include "game/slog/log.h"
#include "game/ui/text_manager.h"

namespace Vellgard {

void RateUs::Setup(std::shared_ptr<IRootConnection> connection, std::function<void()> openRatingPage) {
  connection_ = std::move(connection);
  openRatingPage_ = std::move(openRatingPage);
}

void RateUs::Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

void RateUs::Start() {
  Show(feedbackButton, false);
  Show(goodRatingPanel, false);
  Show(badRatingPanel, false);
  Show(confirmationPanel, false);
  Show(rateUsPanel, true);
}

void RateUs::Rate(std::int32_t starCount) {
  if (starCount < 1 || starCount > 5) return;
  Show(laterPanel, false);
  starsGiven = starCount;
  if (starCount >= 5) {
    if (openRatingPage_) openRatingPage_();
    // The dialog may be closed before the server answers.
    RateGameOnServer(starCount, "", [self = engine::Ref<RateUs>(this)] {
      if (self) self->OnRatedWell();
    });
    return;
  }
  confirmationText = "Selected: <b>" + std::to_string(starCount) + "</b> = <b>" + STAR_NAMES[starCount - 1] + "</b>";
  Show(confirmationPanel, true);
}

void RateUs::OnClickConfirm() {
  Show(badRatingPanel, true);
  Show(rateUsPanel, false);
}

void RateUs::OnInputEntered(const std::string& text) {
  feedback_ = text;
  Show(feedbackButton, !text.empty());
}

void RateUs::OnClickSendFeedback() {
  if (feedback_.empty()) return;
  RateGameOnServer(starsGiven, feedback_, [self = engine::Ref<RateUs>(this)] {
    if (self) self->OnFeedbackSent();
  });
}

void RateUs::OnFeedbackSent() {
  if (engine::Ref<TextManager> toast = TextManager::Instance()) {
    toast->Show("Thank you for your feedback", 4, TEXT_COLOR::White);
  }
  Hide();
}

void RateUs::OnRatedWell() {
  Show(rateUsPanel, false);
  Show(goodRatingPanel, true);
}

void RateUs::OnClickContinue() { Hide(); }

void RateUs::Hide() { engine::Destroy(&gameObject()); }

void RateUs::RateGameOnServer(std::int32_t starCount, const std::string& feedback, std::function<void()> callback) {
  if (!connection_) {
    Log::Error("No root connection to save the rating");
    return;
  }
  RatePacket packet;
  packet.Stars = starCount;
  packet.Feedback = feedback;
  RootRequest(connection_).Send(
      ServerProtocolCodes::ROOT_CLIENT_RATES_GAME, RootRequest::Packet(packet),
      [starCount, callback = std::move(callback)] {
        Log::Info("<color=green>Rating saved.</color>", LogCategory::NETWORK_DATA);
        if (engine::Ref<PlayerAccount> account = PlayerAccount::Instance()) {
          if (account->PlayerData()) account->PlayerData()->GivenRating = starCount;
        }
        if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance()) analytics->LogRating(starCount);
        Log::Info("Rating completed");
        callback();
      },
      [](Tessel::Networking::ResponseStatus, const std::string&) {
        LoadingOverlay::Get().Show("Unable to save the rating", "Retry", [] { LoadingOverlay::Get().Hide(); });
      });
}

}  // namespace Vellgard
