/*
 * Compares the equipped item ids with the ids a challenge asks for and collects one action for
 * each mismatch. IsConditionMet picks the checks by condition, and the two CheckIf methods append
 * to the caller's list and return the verdict for one slot. The result is true just when no check
 * added an action.
 */
#include "game/network/game_server/challenge_manager.h"

namespace Vellgard {

bool ChallengeManager::IsConditionMet(const InventoryDbEntry& inventory, CHALLENGE_CONDITION condition,
                                      std::vector<ChallengeActionNeeded>& actionsNeeded) {
  // Drops entries from an earlier call, so the list describes this inventory alone.
  actionsNeeded.clear();
  // The return value is unused; the checks below compare raw ids.
  ItemCatalogue::Get().LookUp(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
  auto equipped = [&](ITEM_TYPE category, std::int32_t id, std::int32_t actual) {
    return CheckIfEquiped(category, id, actual, actionsNeeded);
  };
  auto unequipped = [&](ITEM_TYPE category, std::int32_t actual) {
    return CheckIfUnequiped(category, 0, actual, actionsNeeded);
  };
  // Each check is evaluated on its own line so that none is skipped after a failure.
  auto weaponAlone = [&](std::int32_t weapon) {
    // With weapon 29, main weapon 29 and off-hand 5, the first check passes and the second adds
    // {MustUnequip, OFF_HAND_WEAPON, 5}, so the result is false.
    const bool main = equipped(ITEM_TYPE::MAIN_WEAPON, weapon, inventory.MainWeapon);
    const bool offHand = unequipped(ITEM_TYPE::OFF_HAND_WEAPON, inventory.OffHandWeapon);
    return main && offHand;
  };
  switch (condition) {
    case CHALLENGE_CONDITION::Naked: {
      const bool amulet = unequipped(ITEM_TYPE::AMULET, inventory.Amulet);
      const bool helmet = unequipped(ITEM_TYPE::HELMET, inventory.Helmet);
      const bool shoulders = unequipped(ITEM_TYPE::SHOULDERS, inventory.Shoulders);
      // The torso slot must hold item 3 here, while the other three slots must be 0.
      const bool torso = equipped(ITEM_TYPE::TORSO, 3, inventory.Torso);
      return amulet && helmet && shoulders && torso;
    }
    case CHALLENGE_CONDITION::Stone:
      return weaponAlone(29);
    case CHALLENGE_CONDITION::BrokenSword:
      return weaponAlone(30);
    case CHALLENGE_CONDITION::BrokenShield: {
      const bool main = equipped(ITEM_TYPE::MAIN_WEAPON, 11, inventory.MainWeapon);
      const bool offHand = equipped(ITEM_TYPE::OFF_HAND_WEAPON, 0, inventory.OffHandWeapon);
      return main && offHand;
    }
    case CHALLENGE_CONDITION::Stick:
      return weaponAlone(16);
    case CHALLENGE_CONDITION::NoobSword:
      return weaponAlone(40);
    case CHALLENGE_CONDITION::Axe:
      return weaponAlone(6);
    case CHALLENGE_CONDITION::None:
      break;
  }
  // None, or a value without a case, ends here with an empty list.
  return true;
}

bool ChallengeManager::CheckIfEquiped(ITEM_TYPE itemCategory, std::int32_t condition,
                                      std::int32_t actualValue, std::vector<ChallengeActionNeeded>& actions) {
  if (actualValue == condition) return true;
  actions.push_back({CHALLENGE_ACTION::MustEquip, itemCategory, condition, std::nullopt});
  return false;
}

bool ChallengeManager::CheckIfUnequiped(ITEM_TYPE itemCategory, std::int32_t, std::int32_t actualValue,
                                        std::vector<ChallengeActionNeeded>& actions) {
  if (actualValue == 0) return true;
  // Names the item now worn, since that is the one to take off.
  actions.push_back({CHALLENGE_ACTION::MustUnequip, itemCategory, actualValue, std::nullopt});
  return false;
}

}  // namespace Vellgard
