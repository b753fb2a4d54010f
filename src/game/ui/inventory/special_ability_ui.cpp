#include "game/ui/inventory/special_ability_ui.h"

namespace Vellgard {

namespace {

constexpr const char* kDamageOverTime = "When hit occurrs, it applies extra damage over time.";

}  // namespace

std::string SpecialAbilityUI::GetSpecialAbilityString(SPECIAL_ITEM_ABILITY ability, std::string& detail) {
  switch (ability) {
    case SPECIAL_ITEM_ABILITY::PoisonedShield:
      detail = kDamageOverTime;
      return "Poison";
    case SPECIAL_ITEM_ABILITY::ShieldCounterAttack:
      detail = "Shield block deals some damage to the attacker.";
      return "Counter Attack";
    case SPECIAL_ITEM_ABILITY::Bleeding:
      detail = kDamageOverTime;
      return "Bleeding";
    case SPECIAL_ITEM_ABILITY::Broken:
      detail = kDamageOverTime;
      return "Bone Breaking";
    case SPECIAL_ITEM_ABILITY::AntiBleeding:
      detail.clear();
      return "Bleeding Immunity";
    case SPECIAL_ITEM_ABILITY::AntiBroken:
      detail.clear();
      return "Breaking Immunity";
    case SPECIAL_ITEM_ABILITY::AntiPoison:
      detail.clear();
      return "Poison Immunity";
    default:
      detail = kDamageOverTime;
      return "-";
  }
}

void SpecialAbilityUI::SetNShow(SPECIAL_ITEM_ABILITY ability) {
  std::string detail;
  const std::string name = GetSpecialAbilityString(ability, detail);
  if (auto* label = text.Get())
    label->SetText("Legendary ability: <color=#A364FF>" + name + "</color>\n<i>" + detail + "</i>");
  Show();
}

}  // namespace Vellgard
