#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/game_settings/item_enums.h"
#include "ui/label.h"

namespace Vellgard {

// The legendary ability line of the item detail.
class SpecialAbilityUI final : public engine::Behaviour {
 public:
  engine::Ref<ui::Label> text;

  void SetNShow(SPECIAL_ITEM_ABILITY ability);
  // The ability's name; its detail goes to `detail`.
  static std::string GetSpecialAbilityString(SPECIAL_ITEM_ABILITY ability, std::string& detail);
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }

 protected:
  void RemapReferences(const engine::ObjectMap& map) override { map.Remap(text); }
};

}  // namespace Vellgard
