/*
 * Holds the registration form's widgets and the handler that checks them before sending. An input
 * field left unset reads as empty text, which makes the check fail.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

// The package's registration form.
class RegisterUi : public engine::Behaviour {
 public:
  engine::Ref<ui::InputField> Email;
  engine::Ref<ui::Label> ErrorText;
  engine::Ref<engine::GameObject> GuestNotice;
  engine::Ref<ui::InputField> Password;
  engine::Ref<ui::Button> RegisterButton;
  engine::Ref<ui::InputField> RepeatPassword;
  engine::Ref<ui::InputField> Username;

  void OnRegisterClick();
  // On failure it also writes the reasons to ErrorText.
  bool ValidateInput();

 protected:
  void OnEnable() override;

 private:
  void ShowError(const std::string& text);
};

}  // namespace Tessel::MasterServer
