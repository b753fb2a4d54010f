#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"

namespace ui {

struct TextStyle {
  Color color;
  int size = 24;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text drawn in one style; never contains a line break.
struct TextRun {
  std::string text;
  TextStyle style;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
  std::vector<TextRun> runs;
};

// Splits a label's text into lines of styled runs. With rich text on, the tags <color=name>,
// <color=#RRGGBB[AA]>, <size=N>, <b> and <i> and their closing forms change the style; anything
// that is not a well-formed tag, or a closing tag with nothing open, stays in the text literally.
// Tags left open run to the end. With rich text off (player-supplied text) everything is literal.
std::vector<TextLine> ParseRichText(std::string_view text, const TextStyle& base, bool richText);

// The visible characters only, lines joined by '\n' (what a reader of the label would see).
std::string PlainTextOf(const std::vector<TextLine>& lines);

}  // namespace ui
