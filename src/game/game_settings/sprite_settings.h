#pragma once

#include <string>
#include <vector>

#include "ui/color.h"

namespace Vellgard {

// The menus' rarity pictures and colours and the ranking's medals (pictures by name). Lists
// are indexed by rarity - 1 and medal place - 1.
struct SpriteSettings {
  std::string undiscoveredMaterial;
  std::vector<std::string> rarityIcons;
  std::string undiscoveredSlot;
  std::vector<std::string> rarityRibbons;
  std::string undiscoveredRibbon;
  std::vector<ui::Color> rarityColors;
  std::vector<std::string> medals;
};

}  // namespace Vellgard
