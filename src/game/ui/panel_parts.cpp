/*
 * Builds the shared panel pieces with the widget builder, each as a child of the object passed in,
 * and hands back a reference for the caller to go on filling.
 */
#include "game/ui/panel_parts.h"

#include "ui/button.h"
#include "ui/widget_builder.h"

namespace Vellgard {

using ui::Placement;
namespace build = ui::build;

engine::GameObject& PanelParts::InactiveRoot(const std::string& name, engine::GameObject& canvas) {
  auto& root = build::Rect(name, canvas, Placement::Stretch());
  root.SetActive(false);
  return root;
}

engine::GameObject& PanelParts::ModalBox(engine::GameObject& content, ui::Vector2 size, ui::Color dim) {
  // The dim is created before the box, which makes it the earlier sibling and keeps it behind.
  build::Picture("Dim", content, Placement::Stretch(), "", dim);
  return build::Picture("Box", content, Placement::Centre({0, 0}, size), "panel", ui::Color::White(),
                        ui::Image::Type::Sliced)
      .gameObject();
}

ui::Button& PanelParts::CloseCross(engine::GameObject& box) {
  auto& cross = build::Picture("Close", box, Placement::At({1, 1}, {-16, -16}, {56, 56}), "icon_close");
  // The pivot joins the anchor at the top right, so the -16 offsets become the gap to the box's
  // corner.
  cross.rectTransform().pivot = {1, 1};
  auto& button = cross.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(&cross);
  return button;
}

}  // namespace Vellgard
