/*
 * Computes where a widget lies from its anchors, pivot, offset and size. LocalRect finds the
 * rectangle in the parent's unscaled units, PlacedIn carries it into canvas units and applies the
 * object's own scale, and WorldPlacement repeats this along the parent chain until it meets a
 * canvas or an object whose parent has no rectangle. Results are not stored, so a changed field
 * shows in the next query, at the cost of another walk up the chain.
 */
#include "ui/rect_transform.h"

#include "engine/game_object.h"
#include "ui/canvas.h"

namespace ui {

namespace {
// The order here fixes the slot numbers that SetAnimatedProperty switches on, so the two must
// change together.
constexpr std::string_view kAnimated[] = {"anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x",
                                          "sizeDelta.y"};
}

int RectTransform::AnimatedPropertySlot(std::string_view property) const {
  for (int i = 0; i < 4; ++i) {
    if (kAnimated[i] == property) return i;
  }
  return -1;
}

void RectTransform::SetAnimatedProperty(int slot, float value) {
  switch (slot) {
    case 0:
      anchoredPosition.x = value;
      break;
    case 1:
      anchoredPosition.y = value;
      break;
    case 2:
      sizeDelta.x = value;
      break;
    case 3:
      sizeDelta.y = value;
      break;
    default:
      break;
  }
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  // With the pivot on the anchor, position is the distance between matching corners: anchor (1, 1)
  // and position (-10, -10) keep the top right corner 10 units inside the parent's.
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

RectTransform* RectTransform::ParentRect() const {
  engine::Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  // The walk does not stop at the first canvas, so the outermost one is returned when canvases are
  // nested.
  for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

namespace {
Rect CanvasRect(const Canvas& canvas) {
  const Vector2 size = canvas.size();
  return {0, 0, size.x, size.y};
}
}  // namespace

Rect RectTransform::LocalRect(const Placement& parent) const {
  // The parent's world size already contains its scale. Dividing it out gives the size the anchors
  // refer to, and a zero scale gives size 0 in place of a division by zero.
  const Vector2 parentSize{parent.scale.x != 0 ? parent.world.width / parent.scale.x : 0,
                           parent.scale.y != 0 ? parent.world.height / parent.scale.y : 0};
  // In a parent 400 wide, anchors 0 and 1 with sizeDelta -20 and a centred pivot give width 380 at
  // x 10, a margin of 10 on each side.
  const float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  const float x = parentSize.x * anchorMin.x + anchoredPosition.x - sizeDelta.x * pivot.x;
  const float y = parentSize.y * anchorMin.y + anchoredPosition.y - sizeDelta.y * pivot.y;
  return {x, y, w, h};
}

RectTransform::Placement RectTransform::PlacedIn(const Placement& parent) const {
  return PlacedIn(parent, GetComponent<Canvas>());
}

RectTransform::Placement RectTransform::PlacedIn(const Placement& parent, const Canvas* canvas) const {
  // A canvas is the root of its widgets, whatever lies above it.
  if (canvas != nullptr) return {CanvasRect(*canvas), {1, 1}};
  const Rect local = LocalRect(parent);
  // Place in the parent's (scaled) frame, then scale about the own pivot.
  const Vector2 min{parent.world.x + local.x * parent.scale.x, parent.world.y + local.y * parent.scale.y};
  const Vector2 size{local.width * parent.scale.x, local.height * parent.scale.y};
  const auto s = transform().localScale();
  // This point stays put while the size changes around it: 100 wide from x 0 with a centred pivot
  // and scale 2 becomes 200 wide from x -50.
  const Vector2 pivotPoint{min.x + size.x * pivot.x, min.y + size.y * pivot.y};
  const Vector2 scaledSize{size.x * s.x, size.y * s.y};
  return {{pivotPoint.x - scaledSize.x * pivot.x, pivotPoint.y - scaledSize.y * pivot.y, scaledSize.x,
           scaledSize.y},
          {parent.scale.x * s.x, parent.scale.y * s.y}};
}

RectTransform::Placement RectTransform::WorldPlacement() const {
  const Canvas* canvas = GetComponent<Canvas>();
  const RectTransform* parent = canvas == nullptr ? ParentRect() : nullptr;
  return PlacedIn(parent != nullptr ? parent->WorldPlacement() : Placement{}, canvas);
}

Rect RectTransform::rect() const {
  // A canvas's own rectangle is the canvas.
  if (const Canvas* canvas = GetComponent<Canvas>()) return CanvasRect(*canvas);
  const RectTransform* parent = ParentRect();
  return LocalRect(parent != nullptr ? parent->WorldPlacement() : Placement{});
}

Vector2 RectTransform::WorldScale() const { return WorldPlacement().scale; }

Rect RectTransform::WorldRect() const { return WorldPlacement().world; }

Vector2 RectTransform::NormalizedPoint(Vector2 screenPosition) const {
  Canvas* canvas = RootCanvas();
  if (canvas == nullptr) return {};
  const Vector2 p = canvas->ScreenToCanvas(screenPosition);
  const Rect r = WorldRect();
  return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
}

}  // namespace ui
