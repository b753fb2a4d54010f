#pragma once

#include <string_view>

#include "engine/animatable.h"
#include "engine/behaviour.h"

namespace ui {

// Opacity and input switches for a widget and everything below it.
class CanvasGroup : public engine::Behaviour, public engine::Animatable {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Whether groups further up are looked at.
  bool ignoreParentGroups = false;

  // Clips drive "alpha".
  int AnimatedPropertySlot(std::string_view property) const override { return property == "alpha" ? 0 : -1; }
  void SetAnimatedProperty(int slot, float value) override {
    if (slot == 0) alpha = value;
  }
};

}  // namespace ui
