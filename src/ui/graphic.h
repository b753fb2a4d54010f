#pragma once

#include <string_view>

#include "engine/animatable.h"
#include "engine/behaviour.h"
#include "ui/color.h"
#include "ui/graphics.h"
#include "ui/rect.h"

namespace ui {

class RectTransform;

// Something a canvas draws in its object's rectangle.
class Graphic : public engine::Behaviour, public engine::Animatable {
 public:
  Color color = Color::White();
  // Whether pointer presses stop at this widget.
  bool raycastTarget = true;
  // Multiplies `color`; set by the widget that operates this graphic (pressed, disabled).
  Color tint = Color::White();

  RectTransform& rectTransform() const;

  // Clips drive "color.r", "color.g", "color.b" and "color.a".
  int AnimatedPropertySlot(std::string_view property) const override;
  void SetAnimatedProperty(int slot, float value) override;
  // `screenRect` is the widget's rectangle on screen (pixels, y down); `alpha` the product
  // of the opacities of the canvas groups above it; `scale` canvas units to pixels.
  virtual void Draw(Graphics& graphics, const Rect& screenRect, float alpha, float scale) = 0;

 protected:
  // The widget's own turn, clockwise on screen, from its transform's z angle.
  float ScreenAngle() const;
  // `color` times `tint` times the groups' alpha.
  Color DrawColor(float alpha) const;
};

}  // namespace ui
