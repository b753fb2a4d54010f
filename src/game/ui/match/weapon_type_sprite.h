#pragma once

#include <string>

#include "game/game_settings/item_enums.h"

namespace Vellgard {

// The attack button's icon for one weapon type.
struct WEAPON_TYPE_SPRITE {
  WEAPON_TYPE WeaponType = WEAPON_TYPE::None;
  std::string Sprite;
};

}  // namespace Vellgard
