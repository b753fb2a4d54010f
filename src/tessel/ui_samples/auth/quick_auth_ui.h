#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace Tessel::MasterServer {

// The bar with the log-in, register and guest buttons.
class QuickAuthUi : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LoginWindow;
  engine::Ref<engine::GameObject> RegisterWindow;
  bool DeactivateOnLogIn = true;

  void OnLoginClick();
  void OnRegisterClick();
  // Guests have nothing to do here yet.
  void OnGuestAccessClick() {}

 protected:
  void Awake() override;

 private:
  void ShowWhileLoggedOut(const engine::Ref<engine::GameObject>& window);

  engine::Subscription loggedIn_;
};

}  // namespace Tessel::MasterServer
