#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/input_field.h"

namespace Tessel::MasterServer {

// The package's password reset by a code mailed to the account's e-mail address.
class PasswordResetUi : public engine::Behaviour {
 public:
  engine::Ref<ui::InputField> Email;
  engine::Ref<ui::InputField> ResetCode;
  engine::Ref<ui::InputField> Password;
  engine::Ref<ui::InputField> PasswordRepeat;
  engine::Ref<ui::Button> SendCodeButton;
  engine::Ref<ui::Button> ResetButton;

  void OnSendCodeClick();
  void OnResetClick();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Subscription sendCode_;
  engine::Subscription reset_;
};

}  // namespace Tessel::MasterServer
