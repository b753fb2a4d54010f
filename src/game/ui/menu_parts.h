/*
 * Thin helpers that forward to the widget builder with the menus' default colour, alignment, text
 * size and sprite.
 */
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/ui/panel_parts.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/rect.h"
#include "ui/widget_builder.h"

namespace Vellgard {

// The pieces the menu screens are built from, so their texts and buttons look alike.
struct MenuParts {
  static constexpr ui::Color kGold = ui::Color::FromBytes(242, 194, 48);

  // Saves callers from spelling out the type when they store a reference to a part they have just
  // built.
  template <class T>
  static engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
  }
  // For a GameObject argument this overload is preferred to the template, and the result is the
  // same kind of reference.
  static engine::Ref<engine::GameObject> RefTo(engine::GameObject& object) {
    return engine::Ref<engine::GameObject>(&object);
  }
  static ui::Label& Caption(const std::string& name, engine::GameObject& parent, const ui::Placement& at,
                            const std::string& text, int size, ui::Color color = PanelParts::kParchment,
                            ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
    return ui::build::Text(name, parent, at, text, size, color, align);
  }
  static ui::Button& Button(const std::string& name, engine::GameObject& parent, const ui::Placement& at,
                            const std::string& text, int size = 30, const std::string& sprite = "button") {
    // Size and sprite change places here: callers give the size first, TextButton takes it last.
    return ui::build::TextButton(name, parent, at, text, sprite, size);
  }
};

}  // namespace Vellgard
