#pragma once

#include "engine/backends/sdl/sdl_renderer.h"
#include "ui/graphics.h"

namespace ui {

// Canvas drawing through the SDL backend's renderer.
class SdlGraphics : public Graphics {
 public:
  explicit SdlGraphics(engine::sdl::SdlRenderer& renderer) : renderer_(renderer) {}

  Vector2 ScreenSize() const override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw& how) override;
  void DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) override;
  Vector2 MeasureText(std::string_view text, const TextStyle& style) override;
  float LineHeight(const TextStyle& style) override;
  Vector2 SpriteSize(const std::string& sprite) override;

 protected:
  void ClipChanged() override;

 private:
  engine::sdl::SdlRenderer& renderer_;
};

}  // namespace ui

namespace engine::sdl {
class SdlBackend;
}

namespace ui {
// Draws every enabled canvas in each frame the backend renders.
void DrawCanvasesOn(engine::sdl::SdlBackend& backend);
}  // namespace ui
