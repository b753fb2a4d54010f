#pragma once

#include <ostream>
#include <string>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace ui_test {

// A fresh world with a 720 x 1280 screen and one canvas of the same reference size, so canvas
// units are screen pixels (y up for input, y down for drawing).
class UiWorld {
 public:
  UiWorld() : canvasObject(ui::CreateUiObject("Canvas")), canvas(canvasObject.AddComponent<ui::Canvas>()) {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
  }
  ~UiWorld() { ui::EventSystem::Reset(); }

  // A child with an image (a raycast target) at an anchor point.
  engine::GameObject& Box(const std::string& name, engine::GameObject& parent, ui::Vector2 position, ui::Vector2 size,
                          ui::Vector2 anchor = {0, 0}) {
    auto& go = ui::CreateUiObject(name, &parent);
    go.GetComponent<ui::RectTransform>()->Place(anchor, position, size);
    go.AddComponent<ui::Image>();
    return go;
  }

  engine::Engine engine;
  engine::GameObject& canvasObject;
  ui::Canvas& canvas;
};

}  // namespace ui_test

namespace ui {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace ui
