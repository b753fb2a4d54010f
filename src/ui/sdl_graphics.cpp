/*
 * Carries out the toolkit's drawing and measuring on an SDL renderer, converting rectangles,
 * colours and fonts to the backend's types on the way. DrawCanvasesOn connects the two: its render
 * callback wraps the renderer it is handed in an SdlGraphics and draws the canvases through it.
 * The wrapper keeps only a reference, so the renderer must outlive it.
 */
#include "ui/sdl_graphics.h"

#include "engine/backends/sdl/sdl_backend.h"
#include "ui/canvas.h"

namespace ui {

namespace {
engine::sdl::Rgba ToRgba(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
engine::sdl::RectF ToRectF(const Rect& r) { return {r.x, r.y, r.width, r.height}; }
// Colour is left out because it does not affect measuring; DrawText passes it separately.
engine::sdl::FontStyle ToFont(const TextStyle& s) { return {s.size, s.bold, s.italic}; }
}  // namespace

Vector2 SdlGraphics::ScreenSize() const {
  const auto size = renderer_.OutputSize();
  return {static_cast<float>(size.w), static_cast<float>(size.h)};
}

void SdlGraphics::FillRect(const Rect& rect, Color color) { renderer_.FillRect(ToRectF(rect), ToRgba(color)); }

void SdlGraphics::DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw& how) {
  SDL_Texture* texture = renderer_.Texture(sprite);
  if (texture == nullptr) {
    // A missing picture still shows where the widget is.
    renderer_.FillRect(ToRectF(rect), ToRgba(color));
    return;
  }
  // Slicing is decided first, so with a border set, how.source and how.angle have no effect.
  if (how.sliceBorder > 0) {
    renderer_.DrawSliced(texture, ToRectF(rect), how.sliceBorder, ToRgba(color));
    return;
  }
  std::optional<engine::sdl::RectF> source;
  if (how.source) {
    const auto size = renderer_.TextureSize(texture);
    // The source rectangle comes as fractions of the texture and the renderer takes texels: x 0.5
    // on a texture 256 wide becomes 128. With no source given, the optional is passed on empty.
    source = engine::sdl::RectF{how.source->x * size.w, how.source->y * size.h, how.source->width * size.w,
                                how.source->height * size.h};
  }
  renderer_.DrawTexture(texture, source, ToRectF(rect), ToRgba(color), how.angle);
}

void SdlGraphics::DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) {
  renderer_.DrawText(text, ToFont(style), topLeft.x, topLeft.y, ToRgba(style.color));
}

Vector2 SdlGraphics::MeasureText(std::string_view text, const TextStyle& style) {
  const auto size = renderer_.MeasureText(text, ToFont(style));
  return {static_cast<float>(size.w), static_cast<float>(size.h)};
}

float SdlGraphics::LineHeight(const TextStyle& style) { return static_cast<float>(renderer_.LineHeight(ToFont(style))); }

Vector2 SdlGraphics::SpriteSize(const std::string& sprite) {
  const auto size = renderer_.TextureSize(renderer_.Texture(sprite));
  return {static_cast<float>(size.w), static_cast<float>(size.h)};
}

void SdlGraphics::ClipChanged() {
  if (const Rect* limit = clip()) {
    renderer_.SetClip(ToRectF(*limit));
  } else {
    // A null clip means no limit, and the renderer has to be told, or the previous rectangle would
    // go on cutting later drawing.
    renderer_.SetClip(std::nullopt);
  }
}

}  // namespace ui

namespace ui {

void DrawCanvasesOn(engine::sdl::SdlBackend& backend) {
  backend.onRender.AddPermanent([](engine::sdl::SdlRenderer& renderer) {
    // Built anew for each render, so no clip state held by the wrapper carries over into the next
    // frame.
    SdlGraphics graphics(renderer);
    Canvas::RenderAll(graphics);
  });
}

}  // namespace ui
