#pragma once

#include <string>

#include "engine/game_object.h"
#include "ui/rect.h"
#include "ui/slider.h"
#include "ui/widget_builder.h"

namespace Vellgard {

class ItemCard;

// The pieces the card widgets are built from in code, so every card looks alike.
struct CardParts {
  // The rarity slot filling the parent, the item image in its middle, the ribbon along
  // its top and the title under it; the card's references point at them.
  static void Face(ItemCard& card, engine::GameObject& parent);
  // A horizontal progress bar: a dark track with a fill that follows the value.
  static ui::Slider& Bar(const std::string& name, engine::GameObject& parent, const ui::Placement& at,
                         ui::Color fill);
};

}  // namespace Vellgard
