#pragma once

#include <string>

#include "engine/game_object.h"
#include "ui/button.h"
#include "ui/scroll_rect.h"

namespace Vellgard {

// The pieces the menu's full-screen panels are built from in code: a dark backdrop, a
// title bar with a close cross, and a vertical list that scrolls under it.
struct ScreenParts {
  static constexpr float kHeaderHeight = 120;

  // The content object of a full-screen panel under `root`, inactive, with its backdrop.
  static engine::GameObject& Content(engine::GameObject& root);
  // The title bar along the top; returns its close cross.
  static ui::Button& Header(engine::GameObject& content, const std::string& title);
  // A vertical list `top` units below the header and `bottom` units above the screen's foot,
  // whose content, `height` units tall, is anchored at its top.
  static ui::ScrollRect& List(engine::GameObject& content, float height, float top = 0, float bottom = 0);
};

}  // namespace Vellgard
