#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/player/player_stat_bonuses.h"
#include "ui/label.h"

namespace Vellgard {

// The character's totals on the equipment screen, each coloured by the sign of its bonus.
class PlayerStatUI final : public engine::Behaviour {
 public:
  static constexpr std::int32_t BASE_HP = 30;
  static constexpr std::int32_t BASE_SPEED = 100;

  engine::Ref<ui::Label> hpText;
  engine::Ref<ui::Label> speedText;
  engine::Ref<ui::Label> dmgMainText;
  engine::Ref<ui::Label> dmgOffText;

  void Set(const PlayerStatBonuses& bonuses, std::int32_t mainDamage, std::int32_t offHandDamage);
  static ui::Color BonusColor(std::int32_t bonus);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
