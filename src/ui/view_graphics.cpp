/*
 * Draws toolkit shapes into a render view: rectangles and pictures become textured quads of two
 * triangles, while text and measuring go straight to the view with the style converted.
 */
#include "ui/view_graphics.h"

namespace ui {

namespace {
engine::ViewText ToView(const TextStyle& s) { return {s.size, s.bold, s.italic}; }

void Quad(engine::RenderView& view, const std::string& texture, const Rect& r, Color c, const Rect& uv) {
  // Corners run from (x, y) along the top, then back along the bottom, as y points down; each
  // takes the matching corner of uv.
  const std::vector<engine::Vertex> vertices{{{r.x, r.y}, c, {uv.x, uv.y}},
                                             {{r.xMax(), r.y}, c, {uv.xMax(), uv.y}},
                                             {{r.xMax(), r.yMax()}, c, {uv.xMax(), uv.yMax()}},
                                             {{r.x, r.yMax()}, c, {uv.x, uv.yMax()}}};
  // The triangles share the diagonal from corner 0 to corner 2.
  view.DrawGeometry(texture, vertices, {0, 1, 2, 0, 2, 3}, engine::RenderView::Blend::Normal);
}
}  // namespace

void ViewGraphics::FillRect(const Rect& rect, Color color) {
  // A fully transparent quad would change nothing, so no geometry is sent.
  if (color.a > 0) Quad(view_, {}, rect, color, {0, 0, 1, 1});
}

void ViewGraphics::DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw& how) {
  // Without a source, the whole texture is used, 0 to 1 on both axes. Of the draw options, only
  // the source is read here.
  if (color.a > 0) Quad(view_, sprite, rect, color, how.source.value_or(Rect{0, 0, 1, 1}));
}

void ViewGraphics::DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) {
  view_.DrawText(text, ToView(style), topLeft, style.color);
}

Vector2 ViewGraphics::MeasureText(std::string_view text, const TextStyle& style) {
  return view_.MeasureText(text, ToView(style));
}

float ViewGraphics::LineHeight(const TextStyle& style) { return view_.LineHeight(ToView(style)); }

}  // namespace ui
