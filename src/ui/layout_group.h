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

  // Places the children again only when something they depend on changed: the group's
  // rectangle or settings, which children are active, or a child moved or resized since.
  void ApplyLayout() final;
  // How often the children were placed, for checks of the dirty test.
  int arrangeCount() const { return arrangeCount_; }

 protected:
  virtual void Arrange(const std::vector<RectTransform*>& children) = 0;
  // The subclass's settings, so a change to them lays out again.
  virtual std::vector<float> Settings() const = 0;

  std::vector<RectTransform*> Children() const;
  Rect InnerRect() const;
  // Puts a child's rectangle at (x, y) from the inner rectangle's top left, with that size.
  static void PlaceChild(RectTransform& child, float x, float y, Vector2 size);
  float AlignOffset(float free, bool vertical) const;

 private:
  struct Placed {
    RectTransform* child;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    friend bool operator==(const Placed&, const Placed&) = default;
  };
  static Placed StateOf(RectTransform* child);

  Rect lastInner_;
  std::vector<float> lastSettings_;
  std::vector<Placed> lastPlaced_;
  bool placed_ = false;
  int arrangeCount_ = 0;
};

// One after the other along an axis, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // Stretch each child across the other axis.
  bool controlChildWidth = false;
  bool controlChildHeight = false;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void Arrange(const std::vector<RectTransform*>& children) override;
  std::vector<float> Settings() const override;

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

 protected:
  void Arrange(const std::vector<RectTransform*>& children) override;
  std::vector<float> Settings() const override;
};

}  // namespace ui
