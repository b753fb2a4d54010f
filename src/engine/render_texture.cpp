/*
 * Creates size-checked render textures and wraps them as sprites; only the name and size are held
 * here.
 */
#include "engine/render_texture.h"

#include "engine/exception.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name, int width, int height) {
  constexpr int kMaxSide = 4096;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    throw ArgumentOutOfRangeException("A render texture is 1 to 4096 pixels on each side");
  // The constructor is private, which std::make_shared could not call.
  std::shared_ptr<RenderTexture> texture(new RenderTexture());
  // Has to come before the move below, which empties name.
  texture->textureName_ = "@" + name;
  texture->name_ = std::move(name);
  texture->width_ = width;
  texture->height_ = height;
  return texture;
}

std::shared_ptr<const Sprite> RenderTexture::sprite(float pixelsPerUnit) const {
  // The full width and height are passed, so the sprite covers the whole texture.
  return Sprite::ForTexture(name_, textureName_, {static_cast<float>(width_), static_cast<float>(height_)},
                            pixelsPerUnit);
}

}  // namespace engine
