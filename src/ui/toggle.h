#pragma once

#include "engine/event.h"
#include "engine/ref.h"
#include "ui/graphic.h"
#include "ui/pointer_handlers.h"
#include "ui/selectable.h"

namespace ui {

class ToggleGroup;

// An on/off switch; its `graphic` (the check mark) is shown while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  engine::Ref<Graphic> graphic;
  engine::Ref<ToggleGroup> group;
  engine::Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  // Changes the value without raising the event.
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void Apply(bool on, bool notify);
  bool isOn_ = false;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public engine::Behaviour {
 public:
  bool allowSwitchOff = false;

  // Called by a toggle of the group that is turning on.
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;
  void Register(Toggle& toggle);

 private:
  std::vector<engine::Ref<Toggle>> toggles_;
};

}  // namespace ui
