#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"

namespace engine {

// A picture a camera draws into (a magnifier's view), shown by a sprite or by an interface
// image under `textureName()`.
class RenderTexture {
 public:
  // Throws ArgumentOutOfRangeException for a side below 1 or above 4096.
  static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The name drawing looks the texture up by; it is no picture file.
  const std::string& textureName() const { return textureName_; }
  // All of the texture as a sprite, pivot at the centre.
  std::shared_ptr<const Sprite> sprite(float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit) const;

 private:
  RenderTexture() = default;
  std::string name_;
  std::string textureName_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
