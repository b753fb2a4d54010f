/*
 * Places an object's active child rectangles in a line or a grid. ApplyLayout gathers the
 * children, compares them, the inner rectangle and the settings with what the last pass left, and
 * calls the subclass's Arrange only on a difference. Arrange works out offsets and hands them to
 * PlaceChild, which overwrites the child's anchors, position and size. The state is recorded after
 * arranging, so the group's own writes do not count as a change on the next call.
 */
#include "ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace ui {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  const auto& t = transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) {
    auto& go = t.GetChild(i).gameObject();
    if (!go.activeSelf()) continue;
    if (auto* rt = go.GetComponent<RectTransform>()) children.push_back(rt);
  }
  return children;
}

Rect LayoutGroup::InnerRect() const {
  const auto* own = GetComponent<RectTransform>();
  const Rect r = own != nullptr ? own->rect() : Rect{};
  return {padding.left, padding.bottom, std::max(0.0f, r.width - padding.left - padding.right),
          std::max(0.0f, r.height - padding.top - padding.bottom)};
}

// Both anchors go to the parent's top left, so sizeDelta is the whole size, and y is negated
// because canvas units grow upward. The x and y passed in already include the padding. A 100 by 40
// child with a centred pivot at (10, 20) gets anchoredPosition (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vector2 size) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {x + size.x * child.pivot.x, -(y + size.y * (1 - child.pivot.y))};
}

// Relies on TextAnchor being numbered row by row, three to a row. Value 5 is row 1, column 2, so
// 40 free units give an offset of 20 down or 40 across.
float LayoutGroup::AlignOffset(float free, bool vertical) const {
  const int index = static_cast<int>(childAlignment);
  const int part = vertical ? index / 3 : index % 3;
  return free * 0.5f * static_cast<float>(part);
}

LayoutGroup::Placed LayoutGroup::StateOf(RectTransform* child) {
  return {child, child->anchorMin, child->anchorMax, child->pivot, child->anchoredPosition, child->sizeDelta};
}

void LayoutGroup::ApplyLayout() {
  const auto children = Children();
  const Rect inner = InnerRect();
  std::vector<float> settings = Settings();
  settings.insert(settings.end(), {padding.left, padding.right, padding.top, padding.bottom,
                                   static_cast<float>(childAlignment)});
  // The comparison of sizes must come before the loop, as it keeps lastPlaced_[i] in range.
  if (placed_ && inner == lastInner_ && settings == lastSettings_ && children.size() == lastPlaced_.size()) {
    bool same = true;
    for (std::size_t i = 0; i < children.size() && same; ++i) same = StateOf(children[i]) == lastPlaced_[i];
    if (same) return;
  }
  Arrange(children);
  ++arrangeCount_;
  lastInner_ = inner;
  lastSettings_ = std::move(settings);
  lastPlaced_.clear();
  for (auto* child : children) lastPlaced_.push_back(StateOf(child));
  placed_ = true;
}

std::vector<float> LinearLayoutGroup::Settings() const {
  return {spacing, static_cast<float>(controlChildWidth), static_cast<float>(controlChildHeight)};
}

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
  const Rect inner = InnerRect();
  std::vector<Vector2> sizes;
  float along = 0;
  for (auto* child : children) {
    Vector2 size = child->rect().size();
    if (controlChildWidth) size.x = vertical_ ? inner.width : size.x;
    if (controlChildHeight) size.y = vertical_ ? size.y : inner.height;
    sizes.push_back(size);
    along += vertical_ ? size.y : size.x;
  }
  // There is one gap fewer than there are children: three of 50 with spacing 10 take 170, so in
  // 200 units a centred line starts 15 in.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  float cursor = AlignOffset((vertical_ ? inner.height : inner.width) - along, vertical_);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vector2 size = sizes[i];
    const float across = AlignOffset((vertical_ ? inner.width - size.x : inner.height - size.y), !vertical_);
    const float x = padding.left + (vertical_ ? across : cursor);
    const float y = padding.top + (vertical_ ? cursor : across);
    PlaceChild(*children[i], x, y, size);
    cursor += (vertical_ ? size.y : size.x) + spacing;
  }
}

std::vector<float> GridLayoutGroup::Settings() const {
  return {cellSize.x,
          cellSize.y,
          spacing.x,
          spacing.y,
          static_cast<float>(constraint),
          static_cast<float>(constraintCount)};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children) {
  // Returning here keeps count at 1 or more, which std::clamp needs for its upper bound.
  if (children.empty()) return;
  const Rect inner = InnerRect();
  const int count = static_cast<int>(children.size());
  int columns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      break;
    case Constraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up, so 7 children in 3 rows get 3 columns.
      columns = (count + rows - 1) / rows;
      break;
    }
    case Constraint::Flexible:
      // The last column has no gap after it, so one spacing is added to the width before dividing:
      // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of zero or
      // less puts all children in one row.
      columns = cellSize.x + spacing.x > 0
                    ? static_cast<int>(std::floor((inner.width + spacing.x) / (cellSize.x + spacing.x)))
                    : count;
      columns = std::clamp(columns, 1, count);
      break;
  }
  const int rows = (count + columns - 1) / columns;
  const float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
  const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
  const float startX = padding.left + AlignOffset(inner.width - usedW, false);
  const float startY = padding.top + AlignOffset(inner.height - usedH, true);
  for (int i = 0; i < count; ++i) {
    const int col = i % columns;
    const int row = i / columns;
    PlaceChild(*children[static_cast<std::size_t>(i)], startX + col * (cellSize.x + spacing.x),
               startY + row * (cellSize.y + spacing.y), cellSize);
  }
}

}  // namespace ui
