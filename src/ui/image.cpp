/*
 * Draws a named picture or a plain rectangle, working out the colour, the aspect fit and the
 * filled part before a single call to the surface. Draw also stores the picture's measured size,
 * which SetNativeSize without arguments relies on; before that it changes nothing.
 */
#include "ui/image.h"

#include <algorithm>

#include "ui/rect_transform.h"

namespace ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() { SetNativeSize(measuredSize_); }

void Image::SetNativeSize(Vector2 pictureSize) {
  if (pictureSize.x <= 0 || pictureSize.y <= 0) return;
  auto& rt = rectTransform();
  // With the anchors together, sizeDelta is the full size and no longer an addition to the
  // parent's.
  rt.anchorMax = rt.anchorMin;
  rt.sizeDelta = pictureSize;
}

void Image::Draw(Graphics& graphics, const Rect& screenRect, float alpha, float) {
  const Color tint = DrawColor(alpha);
  if (tint.a <= 0) return;
  Rect dest = screenRect;
  ImageDraw how;
  how.angle = ScreenAngle();
  if (!sprite.empty()) {
    measuredSize_ = graphics.SpriteSize(sprite);
    if (preserveAspect && measuredSize_.x > 0 && measuredSize_.y > 0) {
      // The smaller ratio fits the whole picture in: 200 by 100 in a 100 by 100 rectangle gives
      // 0.5, so it is shown at 100 by 50, moved down 25.
      const float fit = std::min(dest.width / measuredSize_.x, dest.height / measuredSize_.y);
      const Vector2 shown{measuredSize_.x * fit, measuredSize_.y * fit};
      dest = {dest.x + (dest.width - shown.x) / 2, dest.y + (dest.height - shown.y) / 2, shown.x, shown.y};
    }
  }
  if (type == Type::Filled) {
    if (fillAmount_ <= 0) return;
    Rect part{0, 0, 1, 1};
    const bool fromEnd = fillOrigin == FillOrigin::End;
    if (fillMethod == FillMethod::Horizontal) {
      // Rectangle and source are cut by the same share, so the picture is revealed, not squeezed.
      // A quarter from the End of a 200 wide rectangle keeps its last 50 pixels and the source
      // from 0.75 on.
      const float w = dest.width * fillAmount_;
      if (fromEnd) dest.x += dest.width - w;
      dest.width = w;
      part = {fromEnd ? 1 - fillAmount_ : 0, 0, fillAmount_, 1};
    } else {
      // Screen y runs down: a fill from the bottom keeps the lower part.
      const float h = dest.height * fillAmount_;
      if (!fromEnd) dest.y += dest.height - h;
      dest.height = h;
      part = {0, fromEnd ? 0 : 1 - fillAmount_, 1, fillAmount_};
    }
    how.source = part;
  } else if (type == Type::Sliced) {
    how.sliceBorder = sliceBorder;
  }
  if (sprite.empty()) {
    graphics.FillRect(dest, tint);
  } else {
    graphics.DrawImage(sprite, dest, tint, how);
  }
}

}  // namespace ui
