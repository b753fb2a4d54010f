#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/graphics.h"
#include "ui/rich_text.h"

namespace ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// What decides how a text breaks into lines and how large they are.
struct TextLayoutInput {
  std::string_view text;
  TextStyle base;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // Pixels available per line, and pixels per font unit.
  float maxWidth = 0;
  float scale = 1;

  friend bool operator==(const TextLayoutInput&, const TextLayoutInput&) = default;
};

// A text parsed, measured and broken into lines, kept until its input (text, font, size,
// width) or the graphics measuring it change: labels draw the same text every frame.
class TextLayout {
 public:
  struct Run {
    std::string text;
    TextStyle style;  // size in pixels
    float width = 0;
    float height = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
    float height = 0;
  };

  TextLayout() = default;
  // A copy lays its text out afresh: the cached input points into its original.
  TextLayout(const TextLayout&) {}
  TextLayout& operator=(const TextLayout&) {
    valid_ = false;
    return *this;
  }

  // Lays the text out again only when something it depends on changed.
  const std::vector<Line>& Update(Graphics& graphics, const TextLayoutInput& input);
  // Draws the lines last laid out inside `rect`; run colours are multiplied by `tint`.
  void Draw(Graphics& graphics, const Rect& rect, TextAnchor alignment, Color tint) const;
  // How often the text was laid out, for checks of the cache.
  int layoutCount() const { return layoutCount_; }

 private:
  void Layout(Graphics& graphics);

  TextLayoutInput input_;  // its text is ownedText_
  std::string ownedText_;
  const Graphics* measuredBy_ = nullptr;
  bool valid_ = false;
  int layoutCount_ = 0;
  std::vector<Line> lines_;
};

}  // namespace ui
