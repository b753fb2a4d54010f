#include "ui/label.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

struct PlacedRun {
  std::string text;
  TextStyle style;
  float width;
};

struct VisualLine {
  std::vector<PlacedRun> runs;
  float width = 0;
  float height = 0;
};

// Splits into pieces that each end after a run of spaces, so a line can break after them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) {
      end = text.size();
    } else {
      while (end < text.size() && text[end] == ' ') ++end;
    }
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

void Label::SetPlainText(std::string text) {
  richText = false;
  text_ = std::move(text);
}

TextStyle Label::BaseStyle() const { return {color, fontSize, bold, italic}; }

std::string Label::VisibleText() const { return PlainTextOf(ParseRichText(text_, BaseStyle(), richText)); }

void Label::Draw(Graphics& graphics, const Rect& screenRect, float alpha, float scale) {
  if (text_.empty()) return;
  const auto parsed = ParseRichText(text_, BaseStyle(), richText);
  // Each visual line of runs, in screen pixels.
  std::vector<VisualLine> lines;
  const float maxWidth = screenRect.width;
  for (const auto& line : parsed) {
    lines.emplace_back();
    const TextStyle emptyStyle{color, std::max(1, static_cast<int>(std::lround(fontSize * scale))), bold, italic};
    lines.back().height = graphics.LineHeight(emptyStyle) * lineSpacing;
    bool lineStarted = false;
    for (const auto& run : line.runs) {
      TextStyle style = run.style;
      style.size = std::max(1, static_cast<int>(std::lround(run.style.size * scale)));
      style.color = Color{style.color.r * tint.r, style.color.g * tint.g, style.color.b * tint.b,
                          style.color.a * tint.a * alpha};
      const float height = graphics.LineHeight(style) * lineSpacing;
      for (std::string_view word : wrap ? Words(run.text) : std::vector<std::string_view>{run.text}) {
        const float width = graphics.MeasureText(word, style).x;
        // Trailing spaces may hang past the edge.
        if (wrap && lineStarted &&
            lines.back().width + graphics.MeasureText(TrimEnd(word), style).x > maxWidth) {
          lines.emplace_back();
          lines.back().height = height;
        }
        auto& target = lines.back();
        if (!lineStarted || target.runs.empty()) target.height = height;
        target.height = std::max(target.height, height);
        if (!target.runs.empty() && target.runs.back().style == style) {
          target.runs.back().text.append(word);
          target.runs.back().width += width;
        } else {
          target.runs.push_back({std::string(word), style, width});
        }
        target.width += width;
        lineStarted = true;
      }
    }
  }
  // Spaces at a line's end do not count for its alignment.
  for (auto& line : lines) {
    if (line.runs.empty()) continue;
    auto& last = line.runs.back();
    const auto trimmed = TrimEnd(last.text);
    if (trimmed.size() != last.text.size()) {
      const float w = graphics.MeasureText(trimmed, last.style).x;
      line.width -= last.width - w;
      last.width = w;
      last.text.resize(trimmed.size());
    }
  }
  float total = 0;
  for (const auto& line : lines) total += line.height;
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  float y = screenRect.y;
  if (row == 1) y += (screenRect.height - total) / 2;
  if (row == 2) y += screenRect.height - total;
  for (const auto& line : lines) {
    float x = screenRect.x;
    if (column == 1) x += (screenRect.width - line.width) / 2;
    if (column == 2) x += screenRect.width - line.width;
    for (const auto& run : line.runs) {
      const float runHeight = graphics.LineHeight(run.style) * lineSpacing;
      // Runs of a smaller size sit on the line's bottom.
      if (!run.text.empty()) graphics.DrawText(run.text, run.style, {x, y + line.height - runHeight});
      x += run.width;
    }
    y += line.height;
  }
}

}  // namespace ui
