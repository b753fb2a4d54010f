#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/game_settings/item_settings.h"
#include "game/player/game_actions/game_action_blueprint.h"

namespace Vellgard {

// One compiled blueprint of an item with the button that starts it.
struct BlueprintWithInputAction {
  BlueprintWithInputAction(std::shared_ptr<const GameActionBlueprint> blueprint, std::int32_t inputAction,
                           bool twoHandedWeapon, std::int32_t itemID)
      : Blueprint(std::move(blueprint)),
        InputAction(inputAction),
        TwoHandedWeapon(twoHandedWeapon),
        ItemID(itemID) {}

  std::shared_ptr<const GameActionBlueprint> Blueprint;
  // An INPUT_ACTION value.
  std::int32_t InputAction = 0;
  bool TwoHandedWeapon = false;
  std::int32_t ItemID = 0;
};

// Asks the catalogue to attach a compiled blueprint to an item.
struct ItemBlueprintDbEntry {
  ITEM_TYPE ItemCategory = ITEM_TYPE::Unset;
  std::int32_t ItemID = 0;
  std::int32_t BlueprintID = 0;
  // An INPUT_ACTION value.
  std::int32_t ItemBlueprintType = 0;
};

// The catalogue's view of one item: its definition, its blueprints and its unlock prices.
class CompleteItem {
 public:
  CompleteItem(ITEM_TYPE category, std::int32_t id, std::shared_ptr<const Vellgard::ItemSettings> settings,
               std::vector<BlueprintWithInputAction> blueprints);

  ITEM_TYPE Category;
  std::int32_t ID;
  std::shared_ptr<const Vellgard::ItemSettings> ItemSettings;
  std::vector<BlueprintWithInputAction> Blueprints;
  bool UnlockNeeded = false;
  std::int32_t CoinsNeeded = 0;
  std::int32_t KillsNeeded = 0;
  std::int32_t RunesNeeded = 0;

  // Coins count 20 each, gems 1, kills 1 plus 2.
  std::int32_t GetItemValue() const;
};

}  // namespace Vellgard
