#pragma once

#include "engine/behaviour.h"

namespace ui {

// Opacity and input switches for a widget and everything below it.
class CanvasGroup : public engine::Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Whether groups further up are looked at.
  bool ignoreParentGroups = false;
};

}  // namespace ui
