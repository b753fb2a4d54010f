#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/pointer_handlers.h"
#include "ui/rect_transform.h"

namespace ui {

// On-screen stick: pressing or dragging over its background moves the handle toward the
// pointer, at most the background's radius times `handleRange`; the input is the handle's
// offset as a vector of length up to 1, zero inside the dead zone and after release.
class Joystick : public engine::Behaviour, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  engine::Ref<RectTransform> background;
  engine::Ref<RectTransform> handle;
  float handleRange = 1.0f;
  float deadZone = 0.0f;

  Vector2 Direction() const { return input_; }
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  bool IsHeld() const { return held_; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void OnDisable() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void Follow(const PointerEventData& data);
  void Release();
  Vector2 input_;
  bool held_ = false;
};

}  // namespace ui
