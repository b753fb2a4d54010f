/*
 * Turns pointer positions into a stick vector and moves the knob to match. Press and drag both
 * lead to Follow, which writes input_ for the getters; release and disabling both lead to Release,
 * which zeroes it and recentres the knob.
 */
#include "ui/joystick.h"

#include "engine/object_map.h"

namespace ui {

void Joystick::OnPointerDown(PointerEventData& data) {
  held_ = true;
  Follow(data);
}

void Joystick::OnDrag(PointerEventData& data) {
  if (held_) Follow(data);
}

void Joystick::OnPointerUp(PointerEventData&) { Release(); }

void Joystick::OnDisable() { Release(); }

void Joystick::Follow(const PointerEventData& data) {
  RectTransform* area = background.Get();
  if (area == nullptr) area = GetComponent<RectTransform>();
  if (area == nullptr) return;
  const Vector2 p = area->NormalizedPoint(data.position);
  // Stretches 0..1 across the area to -1..1, so the centre gives zero: (1, 0.5) becomes (1, 0).
  Vector2 v{p.x * 2 - 1, p.y * 2 - 1};
  const float length = v.magnitude();
  if (length > 1) v = v / length;
  input_ = length < deadZone ? Vector2{} : v;
  if (RectTransform* knob = handle.Get()) {
    const Rect r = area->rect();
    knob->anchoredPosition = {input_.x * r.width / 2 * handleRange, input_.y * r.height / 2 * handleRange};
  }
}

void Joystick::Release() {
  held_ = false;
  input_ = {};
  if (RectTransform* knob = handle.Get()) knob->anchoredPosition = {};
}

void Joystick::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(background);
  map.Remap(handle);
}

}  // namespace ui
