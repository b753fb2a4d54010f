#pragma once

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/item_enums.h"
#include "ui/button.h"

namespace Vellgard {

// A weapon-kind tab of the equipment screen.
class WeaponTypeSlotUI final : public engine::Behaviour {
 public:
  WEAPON_TYPE weaponType = WEAPON_TYPE::None;
  engine::Ref<ui::Button> button;

  WEAPON_TYPE WeaponType() const { return weaponType; }
  void OnClick();

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(button); }
};

}  // namespace Vellgard
