#pragma once

#include <cstdint>
#include <vector>

#include "game/game_settings/challenge_action_needed.h"
#include "game/game_settings/item_type.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "game/services/i_item_catalogue.h"

namespace Vellgard {

// Checks a challenge's equipment condition against the equipped items.
class ChallengeManager {
 public:
  // Whether the equipment meets the condition; actionsNeeded gets a new list of the changes
  // still needed, in check order (every check runs, also after one failed). The main weapon
  // is looked up in the catalogue first, which logs an id it lacks.
  static bool IsConditionMet(const InventoryDbEntry& inventory, CHALLENGE_CONDITION condition,
                             std::vector<ChallengeActionNeeded>& actionsNeeded);

  // True when actualValue is condition; else appends {MustEquip, itemCategory, condition} to
  // actions (the list the caller gets back).
  static bool CheckIfEquiped(ITEM_TYPE itemCategory, std::int32_t condition, std::int32_t actualValue,
                             std::vector<ChallengeActionNeeded>& actions);
  // True when actualValue is 0; else appends {MustUnequip, itemCategory, actualValue}.
  static bool CheckIfUnequiped(ITEM_TYPE itemCategory, std::int32_t condition, std::int32_t actualValue,
                               std::vector<ChallengeActionNeeded>& actions);
};

}  // namespace Vellgard
