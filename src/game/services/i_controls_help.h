#pragma once

#include "game/services/service_slot.h"

namespace Vellgard {

// The controls-help panel (CheatSheet), shown once after the privacy policy is accepted.
class IControlsHelp {
 public:
  virtual ~IControlsHelp() = default;
  // Shows or hides the panel and the on-screen touch controls with it.
  virtual void Show(bool show) = 0;
  virtual bool IsVisible() const { return false; }
  // Plays the main (true) or second attack on the menu's character preview.
  virtual void PlayAttack(bool mainAttack) { (void)mainAttack; }
};

class NullControlsHelp final : public IControlsHelp {
 public:
  void Show(bool) override {}
};

using ControlsHelp = ServiceSlot<IControlsHelp, NullControlsHelp>;

}  // namespace Vellgard
