/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle.
 * Pointer positions become a fraction along the slider, then a value, and end in Apply like values
 * set from code. Apply is the one place that stores the value, so clamping, rounding, redrawing
 * and the event stay together.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object_map.h"

namespace ui {

void Slider::SetValue(float value) { Apply(value, true); }

void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

void Slider::Apply(float value, bool notify) {
  // The limits may be given in reverse, but std::clamp needs them in order.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp and, being unequal even to itself, count as a change every
  // time.
  float v = std::isnan(value) ? lo : std::clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, since the limits or direction may have changed. The value is
  // stored first, so listeners and visuals both see the new one.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed ones work: from 10 down to 0, the value 4 gives -6
  // / -10 = 0.6.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // At 0.25 from right to left, the fill spans anchors 0.75 to 1 and the handle sits at 0.75.
  const float n = normalizedValue();
  const int axis = horizontal ? 0 : 1;
  // Writes the sliding axis only, so the anchors across it keep their setup.
  auto set = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  if (RectTransform* fill = fillRect.Get()) {
    set(fill->anchorMin, reversed ? 1 - n : 0);
    set(fill->anchorMax, reversed ? 1 : n);
  }
  if (RectTransform* handle = handleRect.Get()) {
    set(handle->anchorMin, reversed ? 1 - n : n);
    set(handle->anchorMax, reversed ? 1 - n : n);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // Only pointer input is held back; SetValue works on a disabled slider too.
  if (!IsInteractable()) return;
  const auto* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return;
  const Vector2 p = rt->NormalizedPoint(data.position);
  float n = 0;
  switch (direction) {
    case Direction::LeftToRight: n = p.x; break;
    case Direction::RightToLeft: n = 1 - p.x; break;
    case Direction::BottomToTop: n = p.y; break;
    case Direction::TopToBottom: n = 1 - p.y; break;
  }
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::RemapReferences(const engine::ObjectMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(fillRect);
  map.Remap(handleRect);
}

}  // namespace ui
