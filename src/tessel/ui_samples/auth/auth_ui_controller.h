/*
 * Other code reaches the live controller through Instance() and calls the Show methods, while
 * Awake ties it to three events whose subscriptions it holds until OnDestroy.
 */
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/ui_samples/auth/quick_auth_ui.h"

namespace Tessel::MasterServer {

// Opens the account windows and follows the root tier's log-in, log-out and connection.
class AuthUiController : public engine::Behaviour {
 public:
  // Null before a controller has woken and after the registered one is destroyed.
  static AuthUiController* Instance();

  // Qualified because the field has the same name as its type.
  engine::Ref<MasterServer::QuickAuthUi> QuickAuthUi;
  // A window field left empty is filled in Awake when such a form exists.
  engine::Ref<engine::GameObject> LoginWindow;
  engine::Ref<engine::GameObject> RegisterWindow;
  engine::Ref<engine::GameObject> PasswordResetWindow;
  engine::Ref<engine::GameObject> EmailConfirmationWindow;
  std::vector<engine::Ref<engine::GameObject>> EnableObjectsOnLogIn;
  std::vector<engine::Ref<engine::GameObject>> DisableObjectsOnLogout;

  virtual void OnLoggedOut();
  virtual void ShowLoginWindow();
  virtual void ShowRegisterWindow();
  virtual void ShowPasswordResetWindow();
  virtual void ShowEmailConfirmationWindow();
  void LogOut();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLoggedIn();
  void OnConnectedToRootMaster();

  engine::Subscription loggedIn_;
  engine::Subscription loggedOut_;
  engine::Subscription connected_;
};

}  // namespace Tessel::MasterServer
