/*
 * Moves an object with the pointer and fades it through its canvas group, if it has one, until the
 * drag ends.
 */
#include "tessel/ui_samples/draggable.h"

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/transform.h"
#include "ui/pointer_event_data.h"

namespace Tessel::MasterServer {

void Draggable::Awake() {
  group_ = engine::Ref<ui::CanvasGroup>(gameObject().GetComponent<ui::CanvasGroup>());
}

void Draggable::OnBeginDrag(ui::PointerEventData& data) {
  const engine::Vector3 position = transform().position();
  // Keeps the grabbed point under the pointer: a window at x 300 grabbed at 320 stores -20, so a
  // pointer at 400 puts it at 380.
  offsetX_ = position.x - data.position.x;
  offsetY_ = position.y - data.position.y;
  if (auto* group = group_.Get()) group->alpha = DraggedOpacity;
}

void Draggable::OnDrag(ui::PointerEventData& data) {
  transform().SetPosition({data.position.x + offsetX_, data.position.y + offsetY_, 0});
}

void Draggable::OnEndDrag(ui::PointerEventData&) {
  if (auto* group = group_.Get()) group->alpha = 1.0f;
}

void Draggable::RemapReferences(const engine::ObjectMap& map) { map.Remap(group_); }

}  // namespace Tessel::MasterServer
