#include "ui/rect_transform.h"

#include "engine/game_object.h"
#include "ui/canvas.h"

namespace ui {

namespace {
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
  for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

Rect RectTransform::ParentWorldRect(Vector2& parentScale) const {
  if (RectTransform* parent = ParentRect(); parent != nullptr && GetComponent<Canvas>() == nullptr) {
    parentScale = parent->WorldScale();
    return parent->WorldRect();
  }
  parentScale = {1, 1};
  if (Canvas* canvas = GetComponent<Canvas>()) return {0, 0, canvas->size().x, canvas->size().y};
  return {};
}

Rect RectTransform::rect() const {
  // A canvas's own rectangle is the canvas.
  if (Canvas* canvas = GetComponent<Canvas>()) return {0, 0, canvas->size().x, canvas->size().y};
  Vector2 parentScale;
  const Rect parentWorld = ParentWorldRect(parentScale);
  const Vector2 parentSize{parentScale.x != 0 ? parentWorld.width / parentScale.x : 0,
                           parentScale.y != 0 ? parentWorld.height / parentScale.y : 0};
  const float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  const float x = parentSize.x * anchorMin.x + anchoredPosition.x - sizeDelta.x * pivot.x;
  const float y = parentSize.y * anchorMin.y + anchoredPosition.y - sizeDelta.y * pivot.y;
  return {x, y, w, h};
}

Vector2 RectTransform::WorldScale() const {
  if (GetComponent<Canvas>() != nullptr) return {1, 1};
  Vector2 parentScale{1, 1};
  if (RectTransform* parent = ParentRect(); parent != nullptr && GetComponent<Canvas>() == nullptr) {
    parentScale = parent->WorldScale();
  }
  const auto s = transform().localScale();
  return {parentScale.x * s.x, parentScale.y * s.y};
}

Rect RectTransform::WorldRect() const {
  if (GetComponent<Canvas>() != nullptr) return rect();
  Vector2 parentScale;
  const Rect parentWorld = ParentWorldRect(parentScale);
  const Rect local = rect();
  // Place in the parent's (scaled) frame, then scale about the own pivot.
  const Vector2 min{parentWorld.x + local.x * parentScale.x, parentWorld.y + local.y * parentScale.y};
  const Vector2 size{local.width * parentScale.x, local.height * parentScale.y};
  const auto s = transform().localScale();
  const Vector2 pivotPoint{min.x + size.x * pivot.x, min.y + size.y * pivot.y};
  const Vector2 scaledSize{size.x * s.x, size.y * s.y};
  return {pivotPoint.x - scaledSize.x * pivot.x, pivotPoint.y - scaledSize.y * pivot.y, scaledSize.x,
          scaledSize.y};
}

Vector2 RectTransform::NormalizedPoint(Vector2 screenPosition) const {
  Canvas* canvas = RootCanvas();
  if (canvas == nullptr) return {};
  const Vector2 p = canvas->ScreenToCanvas(screenPosition);
  const Rect r = WorldRect();
  return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
}

}  // namespace ui
