#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/key_code.h"
#include "engine/vector2.h"

namespace ui {

// Routes pointer and keyboard input to the widgets of the enabled canvases. Once a frame it
// reads the engine's mouse, touches, typed text and keys; tests call the same entry points
// directly. Positions are screen pixels with the origin at the bottom left.
class EventSystem {
 public:
  // Distance in pixels a press must move before it becomes a drag.
  static constexpr float kDragThreshold = 10.0f;

  static void PointerDown(engine::Vector2 position, int pointerId = -1);
  static void PointerMove(engine::Vector2 position, int pointerId = -1);
  static void PointerUp(engine::Vector2 position, int pointerId = -1);
  // A press and release at one place.
  static void Tap(engine::Vector2 position, int pointerId = -1);

  // Text typed into the selected widget, and keys pressed while it is selected.
  static void TypeText(const std::string& text);
  static void PressKey(engine::KeyCode key);

  static engine::GameObject* selected();
  // Selects a widget (nothing with null); the previous one hears it is deselected.
  static void SetSelected(engine::GameObject* object);

  // The topmost raycast target under a position, over all canvases.
  static engine::GameObject* Hit(engine::Vector2 position);

  // Reads the engine's input for this frame. Hooked to the frame loop when the first canvas
  // is enabled.
  static void Update();
  static void EnsureHooked();
  // Forgets pointers and the selection (tests, scene changes).
  static void Reset();
};

}  // namespace ui
