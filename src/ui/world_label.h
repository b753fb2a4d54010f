#pragma once

#include <string>

#include "engine/renderer.h"
#include "ui/color.h"
#include "ui/text_layout.h"

namespace ui {

// A text in the world (a player's name, a floating number), drawn by the cameras in
// sorting order like a sprite: centred on its object in a box of `size` world units, the
// font `fontSize` world units high, scaled with the object. Rich text as in Label; player
// names go through SetPlainText.
class WorldLabel : public engine::Renderer {
 public:
  Color color = Color::White();
  float fontSize = 0.5f;
  bool bold = false;
  bool italic = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = false;
  float lineSpacing = 1.0f;
  Vector2 size{4, 1};

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  void SetPlainText(std::string text);
  std::string VisibleText() const;

  void Draw(engine::RenderView& view) override;
  const TextLayout& layout() const { return layout_; }

 private:
  std::string text_;
  TextLayout layout_;
};

}  // namespace ui
