#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/ui_samples/auth/auth_ui_controller.h"
#include "tessel/ui_samples/auth/client_connection_status_ui.h"
#include "tessel/ui_samples/auth/email_confirm_ui.h"
#include "tessel/ui_samples/auth/login_ui.h"
#include "tessel/ui_samples/auth/password_reset_ui.h"
#include "tessel/ui_samples/auth/quick_auth_ui.h"
#include "tessel/ui_samples/auth/register_ui.h"
#include "ui/canvas.h"

namespace Tessel::MasterServer {

// The package's account windows built in code the way the scene holds them: the forms
// hidden on one canvas, the quick-access bar and the root tier's lamp on top, and the
// controller that opens the forms. The log-in form's fields are found by their names.
struct AccountWindowsTemplate {
  static constexpr int kSortingOrder = 150;

  engine::Ref<ui::Canvas> canvas;
  engine::Ref<AuthUiController> controller;
  engine::Ref<QuickAuthUi> quickAuth;
  engine::Ref<LoginUi> login;
  engine::Ref<RegisterUi> registration;
  engine::Ref<PasswordResetUi> passwordReset;
  engine::Ref<EmailConfirmUi> emailConfirm;
  engine::Ref<ClientConnectionStatusUi> lamp;

  // `settings` is where the log-in form remembers; the device's store when null.
  static AccountWindowsTemplate Build(platform::StoredSettings* settings = nullptr,
                                      engine::GameObject* parent = nullptr);
};

}  // namespace Tessel::MasterServer
