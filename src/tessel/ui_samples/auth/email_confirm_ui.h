#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "ui/button.h"
#include "ui/input_field.h"

namespace Tessel::MasterServer {

// The package's e-mail confirmation by a mailed code.
class EmailConfirmUi : public engine::Behaviour {
 public:
  static inline engine::Event<> OnEmailConfirmed;

  engine::Ref<ui::InputField> Code;
  engine::Ref<ui::Button> ResendButton;

  void OnConfirmClick();
  void OnResendClick();
};

}  // namespace Tessel::MasterServer
