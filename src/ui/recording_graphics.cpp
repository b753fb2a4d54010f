/*
 * Stores draw calls as data and answers size queries with fixed arithmetic. Rectangles and images
 * are kept cut to the current clip, while a text run keeps its whole measured box.
 */
#include "ui/recording_graphics.h"

namespace ui {

namespace {
// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10, so a two-byte
// letter counts once.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}
}  // namespace

Rect RecordingGraphics::Shown(const Rect& rect) const {
  const Rect* limit = clip();
  return limit != nullptr ? Rect::Intersect(rect, *limit) : rect;
}

void RecordingGraphics::FillRect(const Rect& rect, Color color) {
  calls_.push_back({Call::Kind::Rect, Shown(rect), color, {}, {}});
}

void RecordingGraphics::DrawImage(const std::string& sprite, const Rect& rect, Color color, const ImageDraw&) {
  calls_.push_back({Call::Kind::Image, Shown(rect), color, sprite, {}});
}

void RecordingGraphics::DrawText(std::string_view text, const TextStyle& style, Vector2 topLeft) {
  const Vector2 size = MeasureText(text, style);
  calls_.push_back({Call::Kind::Text, {topLeft.x, topLeft.y, size.x, size.y}, style.color, std::string(text), style});
}

// Treats the text as a single line: three characters at size 10 measure 18 by 12.
Vector2 RecordingGraphics::MeasureText(std::string_view text, const TextStyle& style) {
  return {0.6f * style.size * static_cast<float>(CodePoints(text)), LineHeight(style)};
}

float RecordingGraphics::LineHeight(const TextStyle& style) { return 1.2f * style.size; }

Vector2 RecordingGraphics::SpriteSize(const std::string& sprite) { return sprite.empty() ? Vector2{} : Vector2{64, 64}; }

std::vector<std::string> RecordingGraphics::Texts() const {
  std::vector<std::string> texts;
  for (const auto& call : calls_) {
    if (call.kind == Call::Kind::Text) texts.push_back(call.sprite);
  }
  return texts;
}

}  // namespace ui
