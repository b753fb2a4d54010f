#pragma once

#include "engine/vector2.h"
#include "game/services/service_slot.h"

namespace Vellgard {

// The touch controls (PhoneInput) as the local player's controller and command step use them.
class ITouchControls {
 public:
  virtual ~ITouchControls() = default;
  // The joystick's direction, unnormalised; zero when nothing steers.
  virtual engine::Vector2 CurrentDirection() const = 0;
  // The local player moved for the first time.
  virtual void OnMoved() = 0;
  // An attack failed to start for want of stamina.
  virtual void WaitForStaminaRegen() = 0;
};

class NullTouchControls final : public ITouchControls {
 public:
  engine::Vector2 CurrentDirection() const override { return {}; }
  void OnMoved() override {}
  void WaitForStaminaRegen() override {}
};

using TouchControls = ServiceSlot<ITouchControls, NullTouchControls>;

}  // namespace Vellgard
