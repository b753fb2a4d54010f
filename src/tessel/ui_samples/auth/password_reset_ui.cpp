/*
 * Resets a password in two independent steps: one press asks for a code to be mailed to the
 * address, the other sends the address, code and new password together. Input is checked locally
 * first, and a request goes out only when the checks pass. Each request shows a loading line
 * through a promise fired on the event channel, which the answer's callback must finish. After a
 * successful change the log-in form is told to restore itself and this window hides.
 */
#include "tessel/ui_samples/auth/password_reset_ui.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/form_messages.h"
#include "tessel/ui_samples/auth/login_form_data.h"
#include "tessel/ui_samples/dialog_box_ui.h"
#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

namespace {
std::string TextOf(const engine::Ref<ui::InputField>& field) {
  return field != nullptr ? field->text() : std::string();
}
// A rough filter, not a full address check: "a@b" passes, "a@" is too short and "abc" has no @.
bool IsEmailLike(const std::string& email) {
  return email.size() >= 3 && email.find('@') != std::string::npos;
}
}  // namespace

void PasswordResetUi::Start() {
  // The click handlers hold a Ref instead of this, so a click arriving after the window is
  // destroyed does nothing.
  const engine::Ref<PasswordResetUi> self(this);
  if (auto* button = SendCodeButton.Get())
    sendCode_ = button->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnSendCodeClick();
    });
  if (auto* button = ResetButton.Get())
    reset_ = button->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnResetClick();
    });
}

void PasswordResetUi::OnEnable() { transform().SetLocalPosition({0, 0, 0}); }

void PasswordResetUi::OnSendCodeClick() {
  const std::string email = FormMessages::Trim(FormMessages::Lower(TextOf(Email)));
  if (!IsEmailLike(email)) return DialogBoxUi::ShowError("Invalid e-mail address provided");
  auto loading =
      Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Requesting reset code"));
  AccountWindowServices::Current().Auth()->RequestPasswordReset(
      email, [loading](bool successful, const std::optional<std::string>& error) {
        // Finished before looking at the outcome, so the loading line ends on failure too.
        loading->Finish();
        DialogBoxUi::ShowError(successful
                                   ? std::string("Reset code has been sent to the provided e-mail address.")
                                   : error.value_or("Unknown error"));
      });
}

void PasswordResetUi::OnResetClick() {
  // Blanks and capitals are removed as in the code request, so " Ann@Mail " gives "ann@mail" in
  // both steps. The passwords and the code are used exactly as typed.
  const std::string email = FormMessages::Lower(FormMessages::Trim(TextOf(Email)));
  const std::string password = TextOf(Password);
  const char* failure = nullptr;
  // Only the first failing check is reported, unlike the forms that collect all their errors. Two
  // equal passwords of 2 bytes reach the length check and fail; 3 bytes pass.
  if (password != TextOf(PasswordRepeat)) {
    failure = "Passwords do not match";
  } else if (password.size() < 3) {
    failure = "Password is too short";
  } else if (TextOf(ResetCode).empty()) {
    failure = "Invalid code";
  } else if (!IsEmailLike(email)) {
    failure = "Invalid e-mail address provided";
  }
  if (failure != nullptr) return DialogBoxUi::ShowError(failure);
  PasswordChangeData data;
  data.Email = email;
  data.Code = TextOf(ResetCode);
  data.NewPassword = password;
  auto loading =
      Zull::Events().FireWithPromise(ZullEventNames::ShowLoading, std::string("Changing a password"));
  const engine::Ref<PasswordResetUi> self(this);
  AccountWindowServices::Current().Auth()->ChangePassword(
      data, [self, loading](bool successful, const std::optional<std::string>& error) {
        loading->Finish();
        if (!successful) return DialogBoxUi::ShowError(error.value_or("Unknown error"));
        DialogBoxUi::ShowError("Password changed successfully");
        // Carries an empty username and password, and is fired even if this window is gone by now.
        Zull::Events().Fire(ZullEventNames::RestoreLoginForm, LoginFormData{});
        if (auto* window = self.Get()) window->gameObject().SetActive(false);
      });
}

}  // namespace Tessel::MasterServer
