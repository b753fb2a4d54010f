/*
 * Opens the log-in or registration window from a small bar, and only while nobody is logged in.
 * Awake looks up windows that were not assigned and subscribes to the logged-in event, which hides
 * the bar.
 */
#include "tessel/ui_samples/auth/quick_auth_ui.h"

#include "engine/objects.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/login_ui.h"
#include "tessel/ui_samples/auth/register_ui.h"

namespace Tessel::MasterServer {

void QuickAuthUi::Awake() {
  if (LoginWindow == nullptr)
    if (auto* login = engine::FindObjectOfType<LoginUi>(true))
      LoginWindow = engine::Ref<engine::GameObject>(&login->gameObject());
  if (RegisterWindow == nullptr)
    if (auto* registration = engine::FindObjectOfType<RegisterUi>(true))
      RegisterWindow = engine::Ref<engine::GameObject>(&registration->gameObject());
  const engine::Ref<QuickAuthUi> self(this);
  loggedIn_ = AccountWindowServices::Current().OnLoggedInRoot().Add([self] {
    auto* bar = self.Get();
    // The flag is read when the event arrives, so changing it after Awake still takes effect.
    if (bar != nullptr && bar->DeactivateOnLogIn) bar->gameObject().SetActive(false);
  });
}

void QuickAuthUi::ShowWhileLoggedOut(const engine::Ref<engine::GameObject>& window) {
  const auto auth = AccountWindowServices::Current().Auth();
  // A missing auth service counts as logged out, so the window can still be opened.
  if (auth != nullptr && auth->IsLoggedIn()) return;
  if (auto* shown = window.Get()) shown->SetActive(true);
}

void QuickAuthUi::OnLoginClick() { ShowWhileLoggedOut(LoginWindow); }

void QuickAuthUi::OnRegisterClick() { ShowWhileLoggedOut(RegisterWindow); }

}  // namespace Tessel::MasterServer
