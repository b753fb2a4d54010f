/*
 * Runs the log-in form: it finds its widgets by child name, puts back the remembered username,
 * checks the input and sends the log-in call. Each press gets an attempt number, and the server's
 * answer and a timer race to end that attempt; whichever comes second finds it over and does
 * nothing. A successful answer only ends the wait, while the logged-in event subscribed to in
 * Awake is what hides the window. Messages go to the form's own error label, except the
 * already-logged-in notice, which uses the dialog box.
 */
#include "tessel/ui_samples/auth/login_ui.h"

#include "base/slog/log.h"
#include "engine/objects.h"
#include "engine/transform.h"
#include "tessel/logging/logs.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/form_messages.h"
#include "tessel/ui_samples/auth/password_reset_ui.h"
#include "tessel/ui_samples/dialog_box_ui.h"

namespace Tessel::MasterServer {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
engine::Ref<LoginUi>& Registered() {
  static engine::Ref<LoginUi> instance;
  return instance;
}

template <class T>
void FillFromChild(engine::Ref<T>& field, engine::GameObject& owner, const char* child) {
  // A reference that is already set wins over the lookup by child name.
  if (field != nullptr) return;
  if (auto* found = owner.transform().Find(child))
    field = engine::Ref<T>(found->gameObject().GetComponent<T>());
}
}  // namespace

LoginUi* LoginUi::Instance() { return Registered().Get(); }

platform::StoredSettings& LoginUi::Store() const {
  return Settings != nullptr ? *Settings : platform::StoredSettings::Default();
}

void LoginUi::Awake() {
  // The first live form keeps the slot; a later one works but is not returned by Instance().
  if (Registered() == nullptr) Registered() = engine::Ref<LoginUi>(this);
  auto& go = gameObject();
  FillFromChild(ErrorText, go, "Error");
  FillFromChild(LoginButton, go, "Button");
  FillFromChild(Password, go, "Password");
  FillFromChild(Remember, go, "Remember");
  FillFromChild(Username, go, "Username");
  if (PasswordResetWindow == nullptr)
    if (auto* reset = engine::FindObjectOfType<PasswordResetUi>(true))
      PasswordResetWindow = engine::Ref<engine::GameObject>(&reset->gameObject());
  if (auto* error = ErrorText.Get()) error->gameObject().SetActive(false);
  const engine::Ref<LoginUi> self(this);
  loggedIn_ = AccountWindowServices::Current().OnLoggedInRoot().Add([self] {
    if (auto* window = self.Get()) window->gameObject().SetActive(false);
  });
  if (auto* button = LoginButton.Get())
    loginClick_ = button->onClick.Add([self] {
      if (auto* window = self.Get()) window->OnLoginClick();
    });
}

void LoginUi::Start() {
  RestoreRememberedValues();
  if (auto* button = GetNewVersionButton.Get()) {
    // What a new version is to open is not decided; the button only shows.
    newVersionClick_ = button->onClick.Add([] {});
    button->gameObject().SetActive(false);
  }
  Vellgard::Log::Info("Checking autologin", Vellgard::LogCategory::UNSPEC);
}

void LoginUi::OnEnable() { transform().SetLocalPosition({0, 0, 0}); }

void LoginUi::OnDestroy() {
  // Only the registered form clears the slot, so destroying a second one leaves Instance() intact.
  if (Registered().Get() == this) Registered() = engine::Ref<LoginUi>();
}

void LoginUi::RestoreRememberedValues() {
  // A missing key reads as -1, which counts as off just as 0 does.
  const bool remember = Store().GetInt(RememberPrefKey, -1) > 0;
  if (auto* toggle = Remember.Get()) toggle->SetIsOnWithoutNotify(remember);
  if (auto* username = Username.Get())
    username->SetTextWithoutNotify(Store().GetString(UsernamePrefKey, username->text()));
}

bool LoginUi::ValidateInput() {
  const std::string username = Username != nullptr ? Username->text() : std::string();
  const std::string password = Password != nullptr ? Password->text() : std::string();
  // Lengths are in bytes: "al" (2) fails and "ann" (3) passes. When both fail, the label gets two
  // lines.
  const std::string errors = FormMessages::Collect(
      {{username.size() <= 2, "Username is too short "}, {password.size() <= 2, "Password is too short "}});
  if (errors.empty()) return true;
  ShowError(errors);
  return false;
}

// Runs before the answer is known, so the choice is stored even if the log-in then fails. Only the
// flag and the username are kept, not the password.
void LoginUi::HandleRemembering() {
  if (Remember != nullptr && Remember->isOn()) {
    Store().SetInt(RememberPrefKey, 1);
    Store().SetString(UsernamePrefKey, Username != nullptr ? Username->text() : std::string());
    return;
  }
  Store().DeleteKey(RememberPrefKey);
  Store().DeleteKey(UsernamePrefKey);
}

void LoginUi::OnLoginClick() {
  const auto auth = AccountWindowServices::Current().Auth();
  if (auth != nullptr && auth->IsLoggedIn()) {
    DialogBoxUi::ShowError("You're already logged in");
    Logs::Error("You're already logged in");
    return;
  }
  if (auto* error = ErrorText.Get()) error->gameObject().SetActive(false);
  if (!ValidateInput()) return;
  HandleRemembering();
  // The waiting state and attempt number are set before the call, so a callback that runs
  // immediately already matches them.
  waiting_ = true;
  const int attempt = ++attempt_;
  if (auto* button = LoginButton.Get()) button->SetInteractable(false);
  StartTask(AwaitAnswer(attempt));
  const engine::Ref<LoginUi> self(this);
  AccountWindowServices::Current().CallLogIn(
      Username != nullptr ? Username->text() : std::string(),
      Password != nullptr ? Password->text() : std::string(), "0",
      [self, attempt](bool successful, const std::optional<std::string>& error) {
        auto* window = self.Get();
        // Drops late answers. If attempt 1 times out and a second press makes attempt_ 2, the
        // answer to 1 fails the comparison and cannot end the wait for 2.
        if (window == nullptr || !window->waiting_ || window->attempt_ != attempt) return;
        window->StopWaiting();
        if (!successful) window->ShowError(error.value_or("Unknown error"));
      });
}

engine::Task LoginUi::AwaitAnswer(int attempt) {
  co_await engine::WaitSecondsRealtime{kAnswerTimeoutSeconds};
  // The timer is not cancelled by an answer; it wakes anyway and leaves if its attempt has ended
  // or a newer one is running.
  if (!waiting_ || attempt_ != attempt) co_return;
  StopWaiting();
  ShowError(kNoAnswerText);
}

void LoginUi::StopWaiting() {
  waiting_ = false;
  if (auto* button = LoginButton.Get()) button->SetInteractable(true);
}

void LoginUi::ShowError(const std::string& text) {
  if (auto* error = ErrorText.Get()) {
    error->gameObject().SetActive(true);
    error->SetText(text);
  }
  // The match is on the exact text; this is what brings back the button that Start hid.
  if (text == "Outdated client version")
    if (auto* button = GetNewVersionButton.Get()) button->gameObject().SetActive(true);
}

void LoginUi::OnPasswordForgotClick() {
  if (auto* window = PasswordResetWindow.Get()) window->SetActive(true);
}

}  // namespace Tessel::MasterServer
