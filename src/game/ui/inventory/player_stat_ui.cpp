#include "game/ui/inventory/player_stat_ui.h"

#include "game/ui/number_text.h"

namespace Vellgard {

namespace {

void Show(const engine::Ref<ui::Label>& label, std::int32_t value, std::int32_t bonus,
          std::string_view suffix = {}) {
  ui::Label* text = label.Get();
  if (text == nullptr) return;
  NumberText::SetText(*text, value, {}, suffix);
  text->color = PlayerStatUI::BonusColor(bonus);
}

}  // namespace

void PlayerStatUI::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(hpText);
  map.Remap(speedText);
  map.Remap(dmgMainText);
  map.Remap(dmgOffText);
}

ui::Color PlayerStatUI::BonusColor(std::int32_t bonus) {
  if (bonus > 0) return {0, 1, 0, 1};
  if (bonus < 0) return {1, 0, 0, 1};
  return {1, 1, 1, 1};
}

void PlayerStatUI::Set(const PlayerStatBonuses& bonuses, std::int32_t mainDamage,
                       std::int32_t offHandDamage) {
  Show(hpText, BASE_HP + bonuses.HP, bonuses.HP);
  Show(speedText, BASE_SPEED + bonuses.Speed, bonuses.Speed, "%");
  Show(dmgMainText, mainDamage > 0 ? mainDamage + bonuses.DMG : 0, bonuses.DMG);
  Show(dmgOffText, offHandDamage > 0 ? offHandDamage + bonuses.DMG : 0, bonuses.DMG);
}

}  // namespace Vellgard
