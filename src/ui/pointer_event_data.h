#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/vector2.h"

namespace ui {

// One pointer (the mouse, or a finger) as the event system tells widgets about it.
struct PointerEventData {
  // -1 the mouse, 0 and up the fingers.
  int pointerId = -1;
  // Screen pixels, origin at the bottom left, as input reports them.
  engine::Vector2 position;
  engine::Vector2 delta;
  engine::Vector2 pressPosition;
  bool dragging = false;
  // The object the press hit.
  engine::Ref<engine::GameObject> pressed;
};

}  // namespace ui
