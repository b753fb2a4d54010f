#pragma once

#include <memory>
#include <optional>

#include "engine/color.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "engine/vector2.h"

namespace engine {

// Draws a sprite at its object's transform, tinted by `color` (alpha included). With no
// sprite nothing is drawn; a placeholder sprite draws magenta.
class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode {
    Simple,  // the sprite at its own size times the transform's scale
    Sliced,  // nine-sliced to `size` (world units), corners unscaled
  };

  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  DrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode mode) { drawMode_ = mode; }
  // Size in world units for sliced drawing; the sprite's own size when never set.
  Vector2 size() const;
  void SetSize(Vector2 size) { size_ = size; }

  void Draw(RenderView& view) override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  DrawMode drawMode_ = DrawMode::Simple;
  std::optional<Vector2> size_;
};

}  // namespace engine
