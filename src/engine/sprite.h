#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/rect.h"
#include "engine/vector2.h"

namespace engine {

// Nine-slice borders in picture pixels; corners keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A region of a picture (content/art/<texture>.png) with the point it turns about and its
// scale in the world. Sprites are shared and never change once made.
class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // The whole picture `name`, pivot at its centre, 100 pixels per unit; loaded once and
  // kept. A missing picture gives the placeholder sprite (drawn magenta), logged once per name.
  static std::shared_ptr<const Sprite> Load(std::string_view name);
  // A region (picture pixels, y down from the top-left corner) of a picture, for sheets.
  // `pivot` is normalised: (0, 0) the region's bottom-left, (1, 1) its top-right.
  static std::shared_ptr<const Sprite> Create(std::string name, std::string texture, Rect region,
                                              Vector2 pivot, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              SpriteBorder border = {});

  // A region of a texture that is no picture file (a render texture), of the given size.
  static std::shared_ptr<const Sprite> ForTexture(std::string name, std::string texture, Vector2 textureSize,
                                                  float pixelsPerUnit = kDefaultPixelsPerUnit);

  // Where pictures are read from; "content/art" unless set.
  static void SetArtFolder(std::string folder);
  static const std::string& ArtFolder();
  // Forgets the loaded sprites (and the names already reported missing).
  static void ClearCache();

  const std::string& name() const { return name_; }
  const std::string& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // Pixel size of the whole picture.
  Vector2 textureSize() const { return textureSize_; }
  // In pixels from the region's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  Vector2 normalizedPivot() const;
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }
  // Size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // Stands for a picture that could not be found.
  bool isPlaceholder() const { return placeholder_; }

 private:
  Sprite() = default;

  std::string name_;
  std::string texture_;
  Rect rect_;
  Vector2 textureSize_;
  Vector2 pivot_;
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  SpriteBorder border_;
  bool placeholder_ = false;
};

}  // namespace engine
