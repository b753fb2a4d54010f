#pragma once

#include "engine/event.h"
#include "engine/ref.h"
#include "ui/pointer_handlers.h"
#include "ui/rect_transform.h"
#include "ui/selectable.h"

namespace ui {

// A value in [minValue, maxValue] set by pressing or dragging along the slider; the fill
// stretches from the start to the value and the handle sits on it.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  engine::Ref<RectTransform> fillRect;
  engine::Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  engine::Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void Apply(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);
  float value_ = 0;
};

}  // namespace ui
