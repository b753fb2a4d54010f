#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "ui/color.h"
#include "ui/graphic.h"

namespace ui {

// Base of the widgets a player operates. A widget takes input only while it is interactable
// and every canvas group above it is too; its target graphic is tinted by its state.
class Selectable : public engine::Behaviour {
 public:
  engine::Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, active and enabled, and not switched off by a canvas group.
  bool IsInteractable() const;

 protected:
  void SetPressed(bool pressed);
  void RefreshTint();
  void OnEnable() override { RefreshTint(); }
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace ui
