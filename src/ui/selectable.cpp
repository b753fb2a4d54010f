/*
 * Decides whether a widget accepts input and tints its target graphic to match; the tint is
 * written when RefreshTint runs, while IsInteractable works out its answer afresh on each call.
 */
#include "ui/selectable.h"

#include "engine/object_map.h"
#include "engine/transform.h"
#include "ui/canvas_group.h"

namespace ui {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  for (engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
    for (auto* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable) return false;
      // Ends the walk before any higher group can object; this group's own switch was tested just
      // above.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

void Selectable::SetPressed(bool pressed) {
  pressed_ = pressed;
  RefreshTint();
}

void Selectable::RefreshTint() {
  if (Graphic* graphic = targetGraphic.Get()) {
    // Disabled wins over pressed.
    graphic->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
  }
}

void Selectable::RemapReferences(const engine::ObjectMap& map) { map.Remap(targetGraphic); }

}  // namespace ui
