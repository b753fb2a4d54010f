#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/graphic.h"
#include "ui/rich_text.h"
#include "ui/text_layout.h"

namespace ui {

// A text in its rectangle. With `richText` on, the markup of ParseRichText styles it; every
// text a player typed (names, chat) is shown with it off, so its markup stays literal.
class Label : public Graphic {
 public:
  int fontSize = 28;
  bool bold = false;
  bool italic = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  // Breaks lines at spaces to fit the width; off lets lines run past the edges.
  bool wrap = true;
  float lineSpacing = 1.0f;

  Label() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Copies the characters into the text's own storage, which allocates only to grow, so a
  // number rewritten every frame costs no allocation.
  void SetCharArray(const char* chars, std::size_t count) { text_.assign(chars, count); }
  // Shows a text a player supplied: literally, whatever markup it contains.
  void SetPlainText(std::string text);
  // What a reader sees: the text without its markup.
  std::string VisibleText() const;

  void Draw(Graphics& graphics, const Rect& screenRect, float alpha, float scale) override;
  // The layout last drawn (kept until the text, font, size or rectangle change).
  const TextLayout& layout() const { return layout_; }

 private:
  TextStyle BaseStyle() const;
  std::string text_;
  TextLayout layout_;
};

}  // namespace ui
