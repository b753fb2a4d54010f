#pragma once

#include <string>
#include <vector>

#include "ui/graphics.h"

namespace ui {

// Graphics without pixels: keeps what was drawn, for headless runs and tests. A character
// is 0.6 em wide and a line 1.2 em high.
class RecordingGraphics : public Graphics {
 public:
  struct Call {
    enum class Kind { Rect, Image, Text } kind;
    Rect rect;
    Color color;
    std::string sprite;  // the picture, or the text of a text run
    TextStyle style;
  };

  explicit RecordingGraphics(Vector2 screenSize = {720, 1280}) : screenSize_(screenSize) {}

  Vector2 ScreenSize() const override { return screenSize_; }
  void FillRect(const Rect& rect, Color color) override;
  void DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw& how) override;
  void DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) override;
  Vector2 MeasureText(std::string_view text, const TextStyle& style) override;
  float LineHeight(const TextStyle& style) override;
  Vector2 SpriteSize(const std::string& sprite) override;

  const std::vector<Call>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The text runs drawn, in order.
  std::vector<std::string> Texts() const;

 private:
  // What is drawn, cut to the clip in force.
  Rect Shown(const Rect& rect) const;

  Vector2 screenSize_;
  std::vector<Call> calls_;
};

}  // namespace ui
