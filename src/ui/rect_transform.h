#pragma once

#include "engine/animatable.h"
#include "engine/component.h"
#include "ui/rect.h"

namespace ui {

class Canvas;

// Where a widget sits inside its parent: anchors (fractions of the parent's rectangle), a
// pivot (fraction of its own), the pivot's offset from the anchors and the size beyond the
// anchors' span. Canvas units, y up, origin at the canvas's bottom left. The object's
// Transform adds a scale about the pivot and a turn about it (z degrees), which reach the
// children too (scale) or only this widget's picture (turn).
class RectTransform : public engine::Component, public engine::Animatable {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Anchored at both corners of the parent with no margin.
  void Stretch();
  // Fixed size at one anchor point, pivot on it.
  void Place(Vector2 anchor, Vector2 position, Vector2 size);

  // The rectangle inside the parent, without scale.
  Rect rect() const;
  // The rectangle in canvas units with the scales of this object and its parents applied.
  Rect WorldRect() const;
  // The product of the local scales of this object and its parents.
  Vector2 WorldScale() const;

  // A rectangle in canvas units and the scale it hands to its children.
  struct Placement {
    Rect world;
    Vector2 scale{1, 1};
  };
  // WorldRect and WorldScale from the parent's placement (a parent without a rectangle is
  // the empty placement), so a walk down a tree places each widget once.
  Placement PlacedIn(const Placement& parent) const;

  // Where a screen position (pixels, origin bottom left) falls in this rectangle: (0, 0) at
  // its bottom left, (1, 1) at its top right, beyond those outside it.
  Vector2 NormalizedPoint(Vector2 screenPosition) const;

  RectTransform* ParentRect() const;
  Canvas* RootCanvas() const;

  // Clips drive "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x" and "sizeDelta.y".
  int AnimatedPropertySlot(std::string_view property) const override;
  void SetAnimatedProperty(int slot, float value) override;

 private:
  Placement WorldPlacement() const;
  // `canvas` is this object's own canvas, if any.
  Placement PlacedIn(const Placement& parent, const Canvas* canvas) const;
  Rect LocalRect(const Placement& parent) const;
};

}  // namespace ui
