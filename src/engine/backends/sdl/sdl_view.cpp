/*
 * Batches drawing for one camera pass: geometry piles up in one vertex and index list while
 * texture name and blend stay the same, and Flush turns the name into an SDL texture and sends the
 * lot. Text bypasses the batch, so it flushes first to keep the drawing order.
 */
#include "engine/backends/sdl/sdl_view.h"

namespace engine::sdl {

namespace {
FontStyle ToFont(const ViewText& s) { return {s.size, s.bold, s.italic}; }
}  // namespace

SdlView::SdlView(SdlRenderer& renderer, Vector2 cameraPosition, float orthographicSize, Vector2 targetSize)
    : RenderView(cameraPosition, orthographicSize, targetSize), renderer_(renderer) {}

void SdlView::DrawGeometry(const std::string& texture, const std::vector<Vertex>& vertices,
                           const std::vector<int>& indices, Blend blend) {
  // Pending triangles belong to the old texture and blend, so they go out before either is
  // overwritten. An empty batch simply takes the new pair.
  if (!vertices_.empty() && (texture != texture_ || blend != blend_)) Flush();
  texture_ = texture;
  blend_ = blend;
  // Incoming indices count from the caller's own first vertex. With 4 vertices pending, 0, 1, 2
  // become 4, 5, 6; the base must be read before the insert.
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(base + i);
}

void SdlView::Flush() {
  if (vertices_.empty()) return;
  SDL_Texture* texture = texture_.empty() ? nullptr : renderer_.Texture(texture_);
  if (!texture_.empty() && texture == nullptr) {
    // A missing picture still shows where it should be.
    for (auto& v : vertices_) v.color = Color{1, 0, 1, v.color.a};
  }
  renderer_.DrawGeometry(texture, vertices_, indices_, blend_);
  // Emptying both lists together restarts the base at zero.
  vertices_.clear();
  indices_.clear();
}

Vector2 SdlView::TextureSize(const std::string& texture) {
  const SizeI size = renderer_.TextureSize(renderer_.Texture(texture));
  return {static_cast<float>(size.w), static_cast<float>(size.h)};
}

void SdlView::DrawText(std::string_view text, const ViewText& style, Vector2 topLeft, Color color) {
  Flush();
  renderer_.DrawText(text, ToFont(style), topLeft.x, topLeft.y,
                     {color.R8(), color.G8(), color.B8(), color.A8()});
}

Vector2 SdlView::MeasureText(std::string_view text, const ViewText& style) {
  const SizeI size = renderer_.MeasureText(text, ToFont(style));
  return {static_cast<float>(size.w), static_cast<float>(size.h)};
}

float SdlView::LineHeight(const ViewText& style) {
  return static_cast<float>(renderer_.LineHeight(ToFont(style)));
}

}  // namespace engine::sdl
