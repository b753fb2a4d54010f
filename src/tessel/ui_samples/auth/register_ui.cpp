/*
 * Checks the registration form, sends its values to the auth service as a string dictionary and
 * handles the answer. Input errors and server failures appear in the form's label, while success
 * hides the form, opens a dialog and passes the new username to the log-in form.
 */
#include "tessel/ui_samples/auth/register_ui.h"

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
}  // namespace

void RegisterUi::OnEnable() { transform().SetLocalPosition({0, 0, 0}); }

bool RegisterUi::ValidateInput() {
  // All four checks run, so each failure gets its own line. Lengths are in bytes: "bob" (3) fails
  // and "anna" (4) passes.
  const std::string errors = FormMessages::Collect({
      {TextOf(Username).size() <= 3, "Username too short"},
      {TextOf(Password).size() <= 3, "Password is too short"},
      {TextOf(Password) != TextOf(RepeatPassword), "Passwords don't match"},
      {TextOf(Email).size() <= 3, "Email too short"},
  });
  if (errors.empty()) return true;
  ShowError(errors);
  return false;
}

void RegisterUi::OnRegisterClick() {
  if (auto* error = ErrorText.Get()) error->gameObject().SetActive(false);
  if (!ValidateInput()) return;
  Networking::StringDictionary data;
  data.Set("username", TextOf(Username));
  data.Set("password", TextOf(Password));
  data.Set("email", TextOf(Email));
  auto loading = Zull::Events().FireWithPromise(ZullEventNames::ShowLoading);
  const auto auth = AccountWindowServices::Current().Auth();
  const engine::Ref<RegisterUi> self(this);
  // Copied now, since the field may be edited or destroyed before the answer comes.
  const std::string username = TextOf(Username);
  auth->Register(data, [self, loading, username](bool successful, const std::optional<std::string>& error) {
    // Comes before the window check; otherwise a form destroyed meanwhile would leave its loading
    // line up.
    loading->Finish();
    auto* window = self.Get();
    if (window == nullptr) return;
    // A failure without a text is still a failure.
    if (!successful) return window->ShowError(error && !error->empty() ? *error : "Unknown error");
    window->gameObject().SetActive(false);
    DialogBoxUi::ShowError("Registration successful!");
    // The password is left empty, so the user has to type it on the log-in form.
    Zull::Events().Fire(ZullEventNames::RestoreLoginForm, LoginFormData{username, ""});
  });
}

void RegisterUi::ShowError(const std::string& text) {
  if (auto* error = ErrorText.Get()) {
    error->gameObject().SetActive(true);
    error->SetText(text);
  }
}

}  // namespace Tessel::MasterServer
