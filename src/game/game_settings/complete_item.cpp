/*
 * Turns an item's list of unlock requirements into one price field per kind when it is built, and
 * adds the same list up into a single value on request.
 */
#include "game/game_settings/complete_item.h"

#include <utility>

namespace Vellgard {

CompleteItem::CompleteItem(ITEM_TYPE category, std::int32_t id,
                           std::shared_ptr<const Vellgard::ItemSettings> settings,
                           std::vector<BlueprintWithInputAction> blueprints)
    : Category(category), ID(id), ItemSettings(std::move(settings)), Blueprints(std::move(blueprints)) {
  // Prices are assigned, not summed: of two Coins entries, 10 and then 5, CoinsNeeded keeps 5.
  for (const ItemRequirement& requirement : ItemSettings->requirements) {
    switch (requirement.Requirement) {
      case REQUIREMENT::Coins:
        CoinsNeeded = requirement.Value;
        break;
      case REQUIREMENT::Gems:
        RunesNeeded = requirement.Value;
        break;
      case REQUIREMENT::Kills:
        KillsNeeded = requirement.Value;
        break;
    }
  }
}

// Repeated entries do add up here: 10 coins, 5 gems and 3 kills give 200 + 5 + 5 = 210.
std::int32_t CompleteItem::GetItemValue() const {
  std::int32_t value = 0;
  for (const ItemRequirement& requirement : ItemSettings->requirements) {
    switch (requirement.Requirement) {
      case REQUIREMENT::Coins:
        value += requirement.Value * 20;
        break;
      case REQUIREMENT::Gems:
        value += requirement.Value;
        break;
      case REQUIREMENT::Kills:
        value += requirement.Value + 2;
        break;
    }
  }
  return value;
}

}  // namespace Vellgard
