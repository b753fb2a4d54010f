/*
 * Fills the item detail's attack lines from one item's settings and level. SetNShow first hides
 * both groups, so nothing stays from the item shown before, then turns on and fills one group for
 * each ability blueprint it finds. FillGroup computes damage and stamina cost for the level and
 * appends the change that one more level brings. With neither blueprint, the component's own
 * object keeps the state it had.
 */
#include "game/ui/inventory/attacks_ui.h"

#include "game/ui/inventory/stat_detail_entry.h"

namespace Vellgard {

namespace {

void FillGroup(const ItemSettings& settings, const BlueprintSettings& blueprint, std::int32_t level,
               bool canBeUpgraded, ui::Label* stamina, ui::Label* damage) {
  const std::int32_t dmg = ItemSettings::GetDMGForLevel(settings, level, blueprint.damage);
  const std::int32_t cost = ItemSettings::GetStaminaCostForLevel(settings, level, blueprint.staminaCost);
  // What the next upgrade changes, by the same formulas.
  const std::int32_t dmgGain =
      canBeUpgraded ? ItemSettings::GetDMGForLevel(settings, level + 1, blueprint.damage) - dmg : 0;
  // level + 1 is passed to the formulas only when an upgrade is possible; otherwise the gain is 0.
  // A cost of 10 now and 12 at the next level gives a gain of 2.
  const std::int32_t costGain =
      canBeUpgraded ? ItemSettings::GetStaminaCostForLevel(settings, level + 1, blueprint.staminaCost) - cost
                    : 0;
  if (stamina != nullptr) stamina->SetText(std::to_string(cost) + StatDetailEntry::GetUpgradeStr(costGain));
  if (damage != nullptr) damage->SetText(std::to_string(dmg) + StatDetailEntry::GetUpgradeStr(dmgGain));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* go = object.Get()) go->SetActive(active);
}

}  // namespace

void AttacksUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(attack1GO);
  map.Remap(attack2GO);
  map.Remap(attack1Stamina);
  map.Remap(attack1DMG);
  map.Remap(attack2Stamina);
  map.Remap(attack2DMG);
}

void AttacksUI::SetNShow(const ItemSettings& settings, std::int32_t level, bool canBeUpgraded) {
  SetActive(attack1GO, false);
  SetActive(attack2GO, false);
  const auto& attack = settings.AttackBlueprint();
  const auto& special = settings.SpecialAbilityBlueprint();
  if (attack) {
    SetActive(attack1GO, true);
    FillGroup(settings, *attack, level, canBeUpgraded, attack1Stamina.Get(), attack1DMG.Get());
  }
  // A special ability equal to the attack gets no second line, which would only repeat the same
  // numbers.
  if (special && special != attack) {
    SetActive(attack2GO, true);
    FillGroup(settings, *special, level, canBeUpgraded, attack2Stamina.Get(), attack2DMG.Get());
  }
  if (attack || special) Show(true);
}

}  // namespace Vellgard
