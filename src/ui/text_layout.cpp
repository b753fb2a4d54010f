/*
 * Turns rich text into measured lines, keeps them, and draws them aligned in a rectangle. Update
 * compares its input with the cached one and calls Layout only on a difference; Layout parses,
 * breaks lines at spaces, merges neighbouring words of one style and trims line ends. Draw uses
 * the stored lines as they are, so Update has to run first with the current input.
 */
#include "ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Splits into pieces that each end after a run of spaces, so a line can break after them.
std::vector<std::string_view> Words(std::string_view text) {
  // "a  b" gives "a  " and "b"; leading spaces form a piece of their own. Joined again, the pieces
  // equal the input, so no character is lost.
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

// Never below one pixel: size 24 at scale 0.02 rounds to 0 and becomes 1.
int Scaled(int size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

}  // namespace

const std::vector<TextLayout::Line>& TextLayout::Update(Graphics& graphics, const TextLayoutInput& input) {
  // The text is compared by its characters, so an equal string at another address still hits the
  // cache. Another graphics object may measure differently and forces a new layout.
  if (!valid_ || measuredBy_ != &graphics || !(input == input_)) {
    ownedText_ = input.text;
    input_ = input;
    // Copying the input left this view on the caller's characters, which may be gone by the next
    // call; it must point at the owned copy.
    input_.text = ownedText_;
    measuredBy_ = &graphics;
    Layout(graphics);
    valid_ = true;
  }
  return lines_;
}

void TextLayout::Layout(Graphics& graphics) {
  ++layoutCount_;
  lines_.clear();
  if (input_.text.empty()) return;
  const auto parsed = ParseRichText(input_.text, input_.base, input_.richText);
  const float maxWidth = input_.maxWidth;
  const bool wrap = input_.wrap;
  for (const auto& line : parsed) {
    lines_.emplace_back();
    TextStyle emptyStyle = input_.base;
    emptyStyle.size = Scaled(input_.base.size, input_.scale);
    // A line without runs keeps this height, so blank lines take up space.
    lines_.back().height = graphics.LineHeight(emptyStyle) * input_.lineSpacing;
    // Stays true after a wrap. The first word is placed without a width test, so one wider than
    // maxWidth gets a line to itself instead of leaving an empty line before it.
    bool lineStarted = false;
    for (const auto& run : line.runs) {
      TextStyle style = run.style;
      style.size = Scaled(run.style.size, input_.scale);
      const float height = graphics.LineHeight(style) * input_.lineSpacing;
      for (std::string_view word : wrap ? Words(run.text) : std::vector<std::string_view>{run.text}) {
        // With maxWidth 100 and 60 used, a word 45 wide, 38 without its space, stays because 98
        // fits. The line then counts 105 until the trimming below.
        const float width = graphics.MeasureText(word, style).x;
        // Trailing spaces may hang past the edge.
        if (wrap && lineStarted &&
            lines_.back().width + graphics.MeasureText(TrimEnd(word), style).x > maxWidth) {
          lines_.emplace_back();
          lines_.back().height = height;
        }
        auto& target = lines_.back();
        // The first run replaces the base style's height, so a line of small text only is not kept
        // as tall as the base.
        if (!lineStarted || target.runs.empty()) target.height = height;
        target.height = std::max(target.height, height);
        if (!target.runs.empty() && target.runs.back().style == style) {
          target.runs.back().text.append(word);
          target.runs.back().width += width;
        } else {
          target.runs.push_back({std::string(word), style, width, height});
        }
        target.width += width;
        lineStarted = true;
      }
    }
  }
  // Spaces at a line's end do not count for its alignment.
  for (auto& line : lines_) {
    // Trimming waits until all lines are built, because only then is it known which run ends each
    // line.
    if (line.runs.empty()) continue;
    auto& last = line.runs.back();
    const auto trimmed = TrimEnd(last.text);
    if (trimmed.size() != last.text.size()) {
      const float w = graphics.MeasureText(trimmed, last.style).x;
      // A last run of 50 that measures 44 trimmed takes 6 off the line.
      line.width -= last.width - w;
      last.width = w;
      last.text.resize(trimmed.size());
    }
  }
}

void TextLayout::Draw(Graphics& graphics, const Rect& rect, TextAnchor alignment, Color tint) const {
  float total = 0;
  for (const auto& line : lines_) total += line.height;
  // The enum lists three columns for each of three rows: LowerCenter is 7, giving column 1 and row
  // 2.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  float y = rect.y;
  // Text taller than the rectangle gives a negative offset here and sticks out equally above and
  // below.
  if (row == 1) y += (rect.height - total) / 2;
  if (row == 2) y += rect.height - total;
  for (const auto& line : lines_) {
    float x = rect.x;
    if (column == 1) x += (rect.width - line.width) / 2;
    if (column == 2) x += rect.width - line.width;
    for (const auto& run : line.runs) {
      if (!run.text.empty()) {
        TextStyle style = run.style;
        style.color = {style.color.r * tint.r, style.color.g * tint.g, style.color.b * tint.b,
                       style.color.a * tint.a};
        // Runs of a smaller size sit on the line's bottom.
        graphics.DrawText(run.text, style, {x, y + line.height - run.height});
      }
      x += run.width;
    }
    y += line.height;
  }
}

}  // namespace ui
