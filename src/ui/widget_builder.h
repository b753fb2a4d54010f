#pragma once

#include <string>

#include "engine/game_object.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/input_field.h"
#include "ui/label.h"
#include "ui/rect_transform.h"

namespace ui {

// Where a built widget goes inside its parent.
struct Placement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100, 100};

  static Placement Stretch(float margin = 0) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}}; }
  // A fixed size at an anchor point of the parent, offset from it.
  static Placement At(Vector2 anchor, Vector2 position, Vector2 size) { return {anchor, anchor, anchor, position, size}; }
  static Placement Centre(Vector2 position, Vector2 size) { return At({0.5f, 0.5f}, position, size); }
};

// Small helpers that build widget objects in code, the way screen templates are made.
namespace build {

engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, const Placement& at);
Image& Picture(const std::string& name, engine::GameObject& parent, const Placement& at, const std::string& sprite,
               Color color = Color::White(), Image::Type type = Image::Type::Simple);
Label& Text(const std::string& name, engine::GameObject& parent, const Placement& at, const std::string& text,
            int fontSize, Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter);
// A sliced picture with a button and a centred caption (the caption is the object's first child).
Button& TextButton(const std::string& name, engine::GameObject& parent, const Placement& at, const std::string& caption,
                   const std::string& sprite = "button", int fontSize = 32);
InputField& TextInput(const std::string& name, engine::GameObject& parent, const Placement& at,
                      const std::string& placeholder, int fontSize = 30);

}  // namespace build
}  // namespace ui
