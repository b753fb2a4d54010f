#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/rect.h"
#include "ui/rich_text.h"

namespace ui {

// How a picture is laid into its rectangle.
struct ImageDraw {
  // Part of the picture, as fractions of it (y down); all of it when empty.
  std::optional<Rect> source;
  // Nine-slice border in picture pixels; 0 stretches the whole picture.
  float sliceBorder = 0;
  // Degrees clockwise on screen about the rectangle's centre.
  float angle = 0;
};

// Drawing surface of the canvases, in screen pixels with y down. The SDL backend draws for
// real; RecordingGraphics keeps the calls and measures text with fixed metrics, for tests.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual Vector2 ScreenSize() const = 0;
  virtual void FillRect(const Rect& rect, Color color) = 0;
  virtual void DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw& how) = 0;
  // One run of text in one style; (x, y) is the run's top-left corner.
  virtual void DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) = 0;
  virtual Vector2 MeasureText(std::string_view text, const TextStyle& style) = 0;
  virtual float LineHeight(const TextStyle& style) = 0;
  // Native size of a picture in pixels; zero when it is unknown.
  virtual Vector2 SpriteSize(const std::string& sprite) = 0;
  // Later drawing is limited to `rect` until the matching PopClip; clips nest.
  void PushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : Rect::Intersect(rect, clips_.back()));
    ClipChanged();
  }
  void PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ClipChanged();
  }

 protected:
  // The clip in force; null when drawing is not limited.
  const Rect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }
  virtual void ClipChanged() {}

 private:
  std::vector<Rect> clips_;
};

}  // namespace ui
