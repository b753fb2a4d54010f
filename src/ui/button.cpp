/*
 * Clicks go through Press, which drops them while not interactable; down and up only switch the
 * pressed state.
 */
#include "ui/button.h"

namespace ui {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnPointerDown(PointerEventData&) { SetPressed(true); }

void Button::OnPointerUp(PointerEventData&) { SetPressed(false); }

}  // namespace ui
