#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "ui/label.h"
#include "ui/layout_controller.h"
#include "ui/rect_transform.h"

namespace ui {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Places the active children of its object; children keep their own sizes unless the group
// controls them. Canvas units.
class LayoutGroup : public engine::Behaviour, public LayoutController {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  std::vector<RectTransform*> Children() const;
  Rect InnerRect() const;
  // Puts a child's rectangle at (x, y) from the inner rectangle's top left, with that size.
  static void PlaceChild(RectTransform& child, float x, float y, Vector2 size);
  float AlignOffset(float free, bool vertical) const;
};

// One after the other along an axis, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // Stretch each child across the other axis.
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  void ApplyLayout() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of one size in rows, left to right and top to bottom.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void ApplyLayout() override;
};

}  // namespace ui
