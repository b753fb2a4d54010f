#pragma once

#include "engine/vector2.h"
#include "game/services/service_slot.h"

namespace Vellgard {

class Stats;

// What the local player's controller asks of the match screens and the camera: the touch
// joystick and its hints, the death screen, the network-error indicator and the follow
// camera's size.
class ILocalPlayerScreens {
 public:
  virtual ~ILocalPlayerScreens() = default;
  // PhoneInput.CurrentDirection.
  virtual engine::Vector2 CurrentDirection() const = 0;
  // PhoneInput.OnMoved: stops the joystick hint.
  virtual void OnMoved() = 0;
  // PhoneInput.WaitForStaminaRegen: arms the button highlight.
  virtual void WaitForStaminaRegen() = 0;
  // DyingManager.ShowDeath with the state's final stats.
  virtual void ShowDeath(Stats& finalStats) = 0;
  // ClientCamera.ChangeOrthographicSize.
  virtual void ChangeOrthographicSize(float size) = 0;
  // NetworkErrorUI.Show and Hide.
  virtual void ShowNetworkError() = 0;
  virtual void HideNetworkError() = 0;
};

class NullLocalPlayerScreens final : public ILocalPlayerScreens {
 public:
  engine::Vector2 CurrentDirection() const override { return {}; }
  void OnMoved() override {}
  void WaitForStaminaRegen() override {}
  void ShowDeath(Stats&) override {}
  void ChangeOrthographicSize(float) override {}
  void ShowNetworkError() override {}
  void HideNetworkError() override {}
};

using LocalPlayerScreens = ServiceSlot<ILocalPlayerScreens, NullLocalPlayerScreens>;

}  // namespace Vellgard
