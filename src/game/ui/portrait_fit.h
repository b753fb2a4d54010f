#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Keeps a canvas's whole reference area on screen: screens narrower than the reference
// shape scale by width, wider ones by height, so a portrait layout is never cut off.
class PortraitFit final : public engine::Behaviour {
 protected:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace Vellgard
