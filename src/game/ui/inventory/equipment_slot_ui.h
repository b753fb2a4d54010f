#pragma once

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/item_type.h"
#include "game/ui/inventory/notify_icon.h"
#include "ui/button.h"

namespace Vellgard {

// A slot button of the equipment screen with its badge of new or updated items.
class EquipmentSlotUI final : public engine::Behaviour {
 public:
  ITEM_TYPE slotID = ITEM_TYPE::Unset;
  engine::Ref<ui::Button> button;
  engine::Ref<NotifyIcon> notifyIcon;
  // Shown while the slot's items are listed.
  engine::Ref<engine::GameObject> selectedGO;

  void OnClick();
  void RefreshNotifications();
  void Highlight(bool on);

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
