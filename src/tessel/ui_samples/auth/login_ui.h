#pragma once

#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "platform/stored_settings.h"
#include "ui/button.h"
#include "ui/input_field.h"
#include "ui/label.h"
#include "ui/toggle.h"

namespace Tessel::MasterServer {

// The package's log-in form with remember-me. A valid press that gets no answer within
// kAnswerTimeoutSeconds says so in the form, which can then be used again.
class LoginUi : public engine::Behaviour {
 public:
  static constexpr double kAnswerTimeoutSeconds = 10;
  static constexpr const char* kNoAnswerText = "The server did not answer. Please try again.";

  static LoginUi* Instance();

  engine::Ref<ui::Label> ErrorText;
  engine::Ref<ui::Button> LoginButton;
  engine::Ref<ui::InputField> Password;
  engine::Ref<ui::Toggle> Remember;
  engine::Ref<ui::InputField> Username;
  engine::Ref<engine::GameObject> PasswordResetWindow;
  engine::Ref<ui::Button> GetNewVersionButton;
  std::string RememberPrefKey = "zull.auth.remember";
  std::string UsernamePrefKey = "zull.auth.username";
  // The store the remembered values live in; the device's own when not set.
  platform::StoredSettings* Settings = nullptr;

  virtual void RestoreRememberedValues();
  virtual bool ValidateInput();
  virtual void HandleRemembering();
  virtual void OnLoginClick();
  virtual void OnPasswordForgotClick();

  bool IsWaitingForAnswer() const { return waiting_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  platform::StoredSettings& Store() const;
  void ShowError(const std::string& text);
  void StopWaiting();
  engine::Task AwaitAnswer(int attempt);

  bool waiting_ = false;
  int attempt_ = 0;
  engine::Subscription loggedIn_;
  engine::Subscription loginClick_;
  engine::Subscription newVersionClick_;
};

}  // namespace Tessel::MasterServer
