#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/vector2.h"

namespace Vellgard {

class PhoneInput;

// The touch controls on a keyboard and mouse: W A S D or the arrow keys steer like the
// joystick (the mouse drags the joystick itself); J or the left mouse button presses the
// left attack button, K or the right mouse button the right one. A left click on a widget
// stays that widget's. Works only while the touch controls are shown.
class DesktopControls : public engine::Behaviour {
 public:
  engine::Ref<PhoneInput> phoneInput;

  // The keys' direction, each axis -1, 0 or 1.
  engine::Vector2 Direction() const { return direction_; }

 protected:
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Vector2 direction_;
};

}  // namespace Vellgard
