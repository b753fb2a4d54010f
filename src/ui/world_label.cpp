/*
 * Turns the object's position and scale into a pixel box in a camera's view, then lays the text
 * out at its pixel size and draws it, unless the box lies fully outside the target. Draw and
 * VisibleText read the text and style fields when they are called, so a changed field needs no
 * further call to take effect.
 */
#include "ui/world_label.h"

#include <algorithm>
#include <cmath>

#include "engine/render_view.h"
#include "engine/transform.h"
#include "ui/view_graphics.h"

namespace ui {

void WorldLabel::SetPlainText(std::string text) {
  // Rich text stays off afterwards, because SetText replaces only the text.
  richText = false;
  text_ = std::move(text);
}

std::string WorldLabel::VisibleText() const {
  return PlainTextOf(ParseRichText(text_, {color, 24, bold, italic}, richText));
}

void WorldLabel::Draw(engine::RenderView& view) {
  if (text_.empty() || color.a <= 0) return;
  const engine::Vector3 scale = transform().lossyScale();
  const float ppu = view.pixelsPerUnit();
  const Vector2 centre = view.ToPixels(transform().position());
  const Vector2 box{size.x * std::abs(scale.x) * ppu, size.y * std::abs(scale.y) * ppu};
  const Rect rect{centre.x - box.x / 2, centre.y - box.y / 2, box.x, box.y};
  const Vector2 target = view.targetSize();
  if (rect.xMax() < 0 || rect.yMax() < 0 || rect.x > target.x || rect.y > target.y) return;
  // For example, fontSize 0.5 at a vertical scale of -2 and 100 pixels per unit gives 100 pixels.
  const int pixels = static_cast<int>(std::lround(fontSize * std::abs(scale.y) * ppu));
  if (pixels < 1) return;
  ViewGraphics graphics(view);
  // Alpha goes in at drawing, so a fading text keeps its layout.
  layout_.Update(
      graphics,
      {text_, {color.WithAlpha(1), pixels, bold, italic}, richText, wrap, lineSpacing, rect.width, 1});
  layout_.Draw(graphics, rect, alignment, Color::White().WithAlpha(color.a));
}

}  // namespace ui
