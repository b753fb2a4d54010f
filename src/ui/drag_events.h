#pragma once

#include "engine/behaviour.h"
#include "engine/event.h"
#include "ui/pointer_handlers.h"

namespace ui {

// Raises events for drags that start on its object (start, each move, end).
class DragEvents : public engine::Behaviour, public DragHandler {
 public:
  engine::Event<const PointerEventData&> onBeginDrag;
  engine::Event<const PointerEventData&> onDrag;
  engine::Event<const PointerEventData&> onEndDrag;

  void OnBeginDrag(PointerEventData& data) override { onBeginDrag.Invoke(data); }
  void OnDrag(PointerEventData& data) override { onDrag.Invoke(data); }
  void OnEndDrag(PointerEventData& data) override { onEndDrag.Invoke(data); }
};

}  // namespace ui
