/*
 * Sends the typed confirmation code, or a request for a new one, to the auth service and reports
 * the answer in the shared dialog box. Both handlers return at once and the outcome arrives later
 * in a callback, which holds engine::Ref handles because the window or button may be gone by then.
 */
#include "tessel/ui_samples/auth/email_confirm_ui.h"

#include "engine/game_object.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/dialog_box_ui.h"

namespace Tessel::MasterServer {

namespace {
void ShowAndLog(const std::string& text) {
  DialogBoxUi::ShowError(text);
  Logs::Error(text);
}
}  // namespace

void EmailConfirmUi::OnConfirmClick() {
  const engine::Ref<EmailConfirmUi> self(this);
  AccountWindowServices::Current().Auth()->ConfirmEmail(
      Code != nullptr ? Code->text() : std::string(),
      [self](bool successful, const std::optional<std::string>& error) {
        if (!successful) return ShowAndLog("Confirmation failed: " + error.value_or("Unknown error"));
        DialogBoxUi::ShowError("Email confirmed successfully");
        if (auto* window = self.Get()) window->gameObject().SetActive(false);
        // Fires only on success, and even when the window no longer exists, so listeners do not
        // depend on the form staying open.
        OnEmailConfirmed.Invoke();
      });
}

void EmailConfirmUi::OnResendClick() {
  // Turned off before the request so a second press cannot send another; only a failed answer
  // turns it on again.
  if (auto* button = ResendButton.Get()) button->SetInteractable(false);
  const engine::Ref<ui::Button> button = ResendButton;
  AccountWindowServices::Current().Auth()->RequestEmailConfirmationCode(
      [button](bool successful, const std::optional<std::string>& error) {
        if (successful)
          return DialogBoxUi::ShowError(
              "Confirmation code was sent to your e-mail. It should arrive within few minutes");
        ShowAndLog("Confirmation code request failed: " + error.value_or("Unknown error"));
        if (auto* resend = button.Get()) resend->SetInteractable(true);
      });
}

}  // namespace Tessel::MasterServer
