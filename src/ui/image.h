#pragma once

#include <string>

#include "ui/graphic.h"

namespace ui {

// A picture by name (content/art/<name>.png), tinted by its colour; with no picture it is
// a plain coloured rectangle.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical };
  // Horizontal fills start Left (0) or Right (1); vertical ones Bottom (0) or Top (1).
  enum class FillOrigin { Start = 0, End = 1 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  float sliceBorder = 16;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);
  // Sizes the rectangle to the picture's pixels (as last measured by a canvas draw, or the
  // given measure).
  void SetNativeSize();
  void SetNativeSize(Vector2 pictureSize);

  void Draw(Graphics& graphics, const Rect& screenRect, float alpha, float scale) override;

 private:
  float fillAmount_ = 1.0f;
  Vector2 measuredSize_;
};

}  // namespace ui
