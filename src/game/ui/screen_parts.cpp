/*
 * Builds the skeleton of a full-screen panel as widget objects. The object made by Content is the
 * parent handed to Header and List, which add their parts beneath it. No click handler is attached
 * here, so the caller wires the button that Header returns and fills the scroll view's content.
 */
#include "game/ui/screen_parts.h"

#include "game/ui/panel_parts.h"
#include "ui/rect_mask.h"
#include "ui/widget_builder.h"

namespace Vellgard {

using ui::Placement;
namespace build = ui::build;

engine::GameObject& ScreenParts::Content(engine::GameObject& root) {
  auto& content = build::Rect("Content", root, Placement::Stretch());
  build::Picture("Backdrop", content, Placement::Stretch(), "", ui::Color::FromBytes(28, 30, 40));
  content.SetActive(false);
  return content;
}

ui::Button& ScreenParts::Header(engine::GameObject& content, const std::string& title) {
  auto& bar = build::Picture("Header", content, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeaderHeight}},
                             "panel", ui::Color::FromBytes(70, 52, 36), ui::Image::Type::Sliced);
  auto& text =
      build::Text("Title", bar.gameObject(), Placement::Stretch(), title, 48, PanelParts::kParchment);
  text.bold = true;
  auto& cross =
      build::Picture("Close", bar.gameObject(), Placement::At({1, 0.5f}, {-20, 0}, {84, 84}), "icon_close");
  // With the pivot on the right edge, the -20 offset is the gap between the cross and the bar's
  // end.
  cross.rectTransform().pivot = {1, 0.5f};
  auto& button = cross.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = engine::Ref<ui::Graphic>(&cross);
  return button;
}

ui::ScrollRect& ScreenParts::List(engine::GameObject& content, float height, float top, float bottom) {
  const float above = kHeaderHeight + top;
  // The size shrinks the stretched rect by both margins and the offset moves its centre by half
  // their difference. With top 0 and bottom 100, above is 120, the size -220 and the offset -10,
  // so the list ends 120 below the top and 100 above the foot.
  auto& view = build::Rect("List", content,
                           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - above) / 2}, {0, -above - bottom}});
  view.AddComponent<ui::RectMask>();
  // Takes the presses between the entries, so the list drags from anywhere.
  build::Picture("Hit", view, Placement::Stretch(), "", ui::Color{0, 0, 0, 0});
  auto& items = build::Rect("Items", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}});
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  scroll.horizontal = false;
  scroll.content = engine::Ref<ui::RectTransform>(items.GetComponent<ui::RectTransform>());
  return scroll;
}

}  // namespace Vellgard
