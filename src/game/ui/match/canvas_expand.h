#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Keeps the whole reference area of the canvas on its object on screen, whatever the
// window's shape: wider screens scale by height, taller ones by width, so the extra room
// goes to the margins and nothing is cut off.
class CanvasExpand : public engine::Behaviour {
 public:
  void Fit();

 protected:
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace Vellgard
