#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "ui/pointer_handlers.h"
#include "ui/rect_transform.h"

namespace ui {

// Scrolls a content rectangle inside a viewport by dragging, keeping the content within
// the viewport's edges, and glides on after a drag with decaying velocity.
class ScrollRect : public engine::Behaviour, public DragHandler {
 public:
  engine::Ref<RectTransform> content;
  // The visible area; the scroll view's own rectangle when empty.
  engine::Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  // Fraction of the velocity kept per second.
  float decelerationRate = 0.135f;
  engine::Event<Vector2> onValueChanged;

  // (0, 0) shows the content's bottom left corner, (1, 1) its top right.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  // Canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void LateUpdate() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  RectTransform* View() const;
  // Moves the content by `delta` canvas units, clamped; returns the part that was applied.
  Vector2 MoveContent(Vector2 delta);
  Vector2 PointerInCanvas(const PointerEventData& data) const;

  bool dragging_ = false;
  Vector2 lastPointer_;
  Vector2 dragMoved_;
  Vector2 velocity_;
};

}  // namespace ui
