/*
 * Switches a toggle on or off, shows its mark to match, and lets a group switch off the others.
 * Clicks and calls from code both end in Apply, which stores the state before telling the group.
 * The group answers by calling SetIsOn(false) on its other toggles that are on.
 */
#include "ui/toggle.h"

#include <algorithm>

#include "engine/object_map.h"

namespace ui {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  // An unchanged state raises no event and does not reach the group.
  if (on == isOn_) return;
  isOn_ = on;
  if (graphic != nullptr) graphic->gameObject().SetActive(on);
  // The others go off before this toggle's own event. They raise their events even when this one
  // was set without notifying.
  if (on && group != nullptr) group->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  // Clicking the toggle that is on would leave the group with none.
  if (isOn_ && group != nullptr && !group->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group != nullptr) group->Register(*this);
  // Apply touches the mark only on a change, so the starting state is shown here.
  if (graphic != nullptr) graphic->gameObject().SetActive(isOn_);
}

void Toggle::RemapReferences(const engine::ObjectMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic);
  map.Remap(group);
}

void ToggleGroup::Register(Toggle& toggle) {
  const engine::Ref<Toggle> ref(&toggle);
  // Enabling registers again each time, so duplicates are filtered out.
  if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  Register(toggle);
  for (const auto& other : toggles_) {
    if (other != nullptr && other.Get() != &toggle && other->isOn()) other->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const engine::Ref<Toggle>& t) { return t != nullptr && t->isOn(); });
}

}  // namespace ui
