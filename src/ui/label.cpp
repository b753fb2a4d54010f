/*
 * Hands the text and its base style to the layout, then draws that layout with the tint's alpha
 * multiplied by the caller's; an empty text returns before either step.
 */
#include "ui/label.h"

namespace ui {

void Label::SetPlainText(std::string text) {
  richText = false;
  text_ = std::move(text);
}

TextStyle Label::BaseStyle() const { return {color, fontSize, bold, italic}; }

std::string Label::VisibleText() const { return PlainTextOf(ParseRichText(text_, BaseStyle(), richText)); }

void Label::Draw(Graphics& graphics, const Rect& screenRect, float alpha, float scale) {
  if (text_.empty()) return;
  layout_.Update(graphics, {text_, BaseStyle(), richText, wrap, lineSpacing, screenRect.width, scale});
  layout_.Draw(graphics, screenRect, alignment, {tint.r, tint.g, tint.b, tint.a * alpha});
}

}  // namespace ui
