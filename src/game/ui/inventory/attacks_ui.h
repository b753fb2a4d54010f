#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/item_settings.h"
#include "ui/label.h"

namespace Vellgard {

// The item detail's attack lines: stamina cost and damage of the attack and the special
// ability at the item's level, with the gains of the next upgrade.
class AttacksUI final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> attack1GO;
  engine::Ref<engine::GameObject> attack2GO;
  engine::Ref<ui::Label> attack1Stamina;
  engine::Ref<ui::Label> attack1DMG;
  engine::Ref<ui::Label> attack2Stamina;
  engine::Ref<ui::Label> attack2DMG;

  void SetNShow(const ItemSettings& settings, std::int32_t level, bool canBeUpgraded);
  void Show(bool show) { gameObject().SetActive(show); }
  void Hide() { Show(false); }

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
