#pragma once

#include "engine/event.h"
#include "ui/pointer_handlers.h"
#include "ui/selectable.h"

namespace ui {

class Button : public Selectable, public PointerClickHandler, public PointerDownHandler, public PointerUpHandler {
 public:
  engine::Event<> onClick;

  // What a click does: raises onClick when the button is interactable.
  void Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
};

}  // namespace ui
