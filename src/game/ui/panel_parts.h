#pragma once

#include <string>

#include "engine/game_object.h"
#include "ui/color.h"
#include "ui/rect.h"

namespace ui {
class Button;
}

namespace Vellgard {

// The pieces the game's panels are built from in code, so that they all look alike.
struct PanelParts {
  static constexpr ui::Color kDim{0, 0, 0, 0.6f};
  static constexpr ui::Color kParchment = ui::Color::FromBytes(236, 226, 200);

  // A panel's root, stretched over the canvas and inactive until its references are set,
  // so its start-up hooks see them.
  static engine::GameObject& InactiveRoot(const std::string& name, engine::GameObject& canvas);
  // A dimmed cover that takes every press, with a framed box of the size in the middle.
  static engine::GameObject& ModalBox(engine::GameObject& content, ui::Vector2 size, ui::Color dim = kDim);
  // A close cross in the top right corner of the box.
  static ui::Button& CloseCross(engine::GameObject& box);
};

}  // namespace Vellgard
