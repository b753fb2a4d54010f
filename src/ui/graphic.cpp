/*
 * Supplies what widgets share when drawing, their rectangle, screen turn and final colour, and
 * lets animation write the channels of `color` by slot.
 */
#include "ui/graphic.h"

#include "engine/game_object.h"
#include "ui/rect_transform.h"

namespace ui {

RectTransform& Graphic::rectTransform() const {
  // A missing RectTransform is added on first use, so even this const call can change the object.
  if (auto* rt = GetComponent<RectTransform>()) return *rt;
  return gameObject().AddComponent<RectTransform>();
}

float Graphic::ScreenAngle() const {
  const float z = transform().localEulerAngles().z;
  // A z of 30 becomes 330; 0 stays 0 instead of 360.
  return z == 0.0f ? 0.0f : 360.0f - z;
}

Color Graphic::DrawColor(float alpha) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

int Graphic::AnimatedPropertySlot(std::string_view property) const {
  if (property == "color.r") return 0;
  if (property == "color.g") return 1;
  if (property == "color.b") return 2;
  if (property == "color.a") return 3;
  return -1;
}

void Graphic::SetAnimatedProperty(int slot, float value) {
  float* channels[] = {&color.r, &color.g, &color.b, &color.a};
  if (slot >= 0 && slot < 4) *channels[slot] = value;
}

}  // namespace ui
