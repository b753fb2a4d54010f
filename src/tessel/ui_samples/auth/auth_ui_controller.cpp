/*
 * Opens the account forms on request and shows or hides objects when the root tier connects, logs
 * in or logs out. Awake registers the controller, fills the empty window fields and subscribes to
 * the events AccountWindowServices names at that moment, so the game has to install its services
 * before then. OnDestroy gives up both the subscriptions and the registration.
 */
#include "tessel/ui_samples/auth/auth_ui_controller.h"

#include "engine/console.h"
#include "engine/objects.h"
#include "tessel/ui_samples/auth/account_window_services.h"
#include "tessel/ui_samples/auth/email_confirm_ui.h"
#include "tessel/ui_samples/auth/login_ui.h"
#include "tessel/ui_samples/auth/password_reset_ui.h"
#include "tessel/ui_samples/auth/register_ui.h"

namespace Tessel::MasterServer {

namespace {
engine::Ref<AuthUiController>& Registered() {
  static engine::Ref<AuthUiController> instance;
  return instance;
}

template <class Window>
void FillWith(engine::Ref<engine::GameObject>& field) {
  // A window set beforehand is kept; only an empty field is searched for.
  if (field != nullptr) return;
  // `true` lets the search find forms that are hidden.
  if (auto* window = engine::FindObjectOfType<Window>(true))
    field = engine::Ref<engine::GameObject>(&window->gameObject());
}

void Show(const engine::Ref<engine::GameObject>& window) {
  // An empty field or a destroyed window is passed over.
  if (auto* shown = window.Get()) shown->SetActive(true);
}
}  // namespace

AuthUiController* AuthUiController::Instance() { return Registered().Get(); }

void AuthUiController::Awake() {
  // The first controller stays registered; a later one still subscribes but is not what Instance()
  // returns.
  if (Registered() == nullptr) Registered() = engine::Ref<AuthUiController>(this);
  FillWith<LoginUi>(LoginWindow);
  FillWith<RegisterUi>(RegisterWindow);
  FillWith<PasswordResetUi>(PasswordResetWindow);
  FillWith<EmailConfirmUi>(EmailConfirmationWindow);
  const engine::Ref<AuthUiController> self(this);
  const auto& services = AccountWindowServices::Current();
  loggedIn_ = services.OnLoggedInRoot().Add([self] {
    if (auto* controller = self.Get()) controller->OnLoggedIn();
  });
  loggedOut_ = services.OnLoggedOutRoot().Add([self] {
    if (auto* controller = self.Get()) controller->OnLoggedOut();
  });
  connected_ = services.OnConnectedToRoot().Add([self] {
    if (auto* controller = self.Get()) controller->OnConnectedToRootMaster();
  });
}

void AuthUiController::OnDestroy() {
  loggedIn_.Reset();
  loggedOut_.Reset();
  connected_.Reset();
  // Only the registered controller clears the slot.
  if (Registered().Get() == this) Registered() = engine::Ref<AuthUiController>();
}

void AuthUiController::OnConnectedToRootMaster() {
  if (auto* bar = QuickAuthUi.Get()) bar->gameObject().SetActive(true);
}

void AuthUiController::OnLoggedIn() {
  for (const auto& shown : EnableObjectsOnLogIn) Show(shown);
}

void AuthUiController::OnLoggedOut() {
  if (auto* bar = QuickAuthUi.Get()) bar->gameObject().SetActive(true);
  // This list is separate from the log-in one: an object shown at log-in is hidden again only if
  // it is listed here too.
  for (const auto& hidden : DisableObjectsOnLogout)
    if (auto* object = hidden.Get()) object->SetActive(false);
}

void AuthUiController::ShowLoginWindow() { Show(LoginWindow); }
void AuthUiController::ShowRegisterWindow() { Show(RegisterWindow); }
void AuthUiController::ShowPasswordResetWindow() { Show(PasswordResetWindow); }
void AuthUiController::ShowEmailConfirmationWindow() { Show(EmailConfirmationWindow); }

void AuthUiController::LogOut() {
  engine::Console::Error("TODO: log out from all servers");
  if (const auto auth = AccountWindowServices::Current().Auth()) auth->LogOut();
}

}  // namespace Tessel::MasterServer
