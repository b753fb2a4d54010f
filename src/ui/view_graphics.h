#pragma once

#include "engine/render_view.h"
#include "ui/graphics.h"

namespace ui {

// Toolkit drawing into a camera's view, for widgets that live in the world (name labels,
// floating texts). Coordinates are the view's pixels, y down.
class ViewGraphics : public Graphics {
 public:
  explicit ViewGraphics(engine::RenderView& view) : view_(view) {}

  Vector2 ScreenSize() const override { return view_.targetSize(); }
  void FillRect(const Rect& rect, Color color) override;
  void DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw& how) override;
  void DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) override;
  Vector2 MeasureText(std::string_view text, const TextStyle& style) override;
  float LineHeight(const TextStyle& style) override;
  Vector2 SpriteSize(const std::string& sprite) override { return view_.TextureSize(sprite); }

 private:
  engine::RenderView& view_;
};

}  // namespace ui
