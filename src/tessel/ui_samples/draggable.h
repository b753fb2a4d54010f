#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/canvas_group.h"
#include "ui/pointer_handlers.h"

namespace Tessel::MasterServer {

// A window that follows the pointer while it is dragged, faded meanwhile.
class Draggable : public engine::Behaviour, public ui::DragHandler {
 public:
  float DraggedOpacity = 0.7f;

  void OnBeginDrag(ui::PointerEventData& data) override;
  void OnDrag(ui::PointerEventData& data) override;
  void OnEndDrag(ui::PointerEventData& data) override;

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Ref<ui::CanvasGroup> group_;
  float offsetX_ = 0;
  float offsetY_ = 0;
};

}  // namespace Tessel::MasterServer
