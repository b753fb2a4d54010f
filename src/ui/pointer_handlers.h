#pragma once

#include <string>

#include "engine/key_code.h"
#include "ui/pointer_event_data.h"

namespace ui {

// Interfaces a widget component implements to hear of the pointer and the keyboard. The
// event system hands each event to the nearest enabled handler at or above the hit object.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and release on the same widget, with no drag handed elsewhere in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// A press that moved beyond the drag threshold.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
  virtual void OnDrag(PointerEventData& data) = 0;
  virtual void OnEndDrag(PointerEventData& data) { (void)data; }
};

// The selected widget (a focused input field) receives typed text and keys.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnTextInput(const std::string& text) { (void)text; }
  virtual void OnKey(engine::KeyCode key) { (void)key; }
};

}  // namespace ui
