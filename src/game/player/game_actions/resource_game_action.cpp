/*
 * Works out a stamina cost from the description and the weapon's upgrade level, then takes it from
 * the player's stats. The cost is computed from the untouched base on each start, which is what
 * lets a rewound action run again without compounding the upgrade adjustment.
 */
#include "game/player/game_actions/resource_game_action.h"

#include "base/slog/log.h"
#include "game/game_settings/complete_item.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/i_player_active_stats.h"
#include "game/player/player_controller.h"

namespace Vellgard {

// A missing cost counts as 0 and so charges nothing. value_ is initialised from baseValue_, which
// relies on baseValue_ being declared first in the class.
ResourceGameAction::ResourceGameAction(std::int32_t clientStartedBlueprintFrame, std::int32_t startFrame,
                                       std::int32_t endFrame, bool interruptible, bool isEndless,
                                       const GameActionWithParams& description, PlayerController& controller,
                                       std::int32_t startedByItem)
    : ActiveGameAction(clientStartedBlueprintFrame, startFrame, endFrame, interruptible, isEndless, description,
                       controller),
      baseValue_(description.GetIntParam(RESOURCE_INT_PARAM_TYPES::VALUE).value_or(0)),
      value_(baseValue_),
      sourceItemID_(startedByItem) {
  SetIsRewindable(true);
}

void ResourceGameAction::SetUnlimited(bool unlimited) {
  Log::Error(std::string("SetUnlimited stamina: ") + (unlimited ? "True" : "False"));
  UnlimitedStamina = unlimited;
}

void ResourceGameAction::UseStamina() {
  value_ = baseValue_;
  if (value_ <= 0 || UnlimitedStamina) return;
  PlayerController& controller = Controller();
  std::int32_t level = controller.GetItemUpgradeLevel(ITEM_TYPE::MAIN_WEAPON, sourceItemID_);
  // Level 1 and below pay the base cost. So does an upgraded weapon whose registry, item or
  // settings cannot be found.
  if (level > 1) {
    auto registry = ItemRegistry::Instance();
    auto item = registry ? registry->GetItem(ITEM_TYPE::MAIN_WEAPON, sourceItemID_) : nullptr;
    if (item && item->ItemSettings) value_ = ItemSettings::GetStaminaCostForLevel(*item->ItemSettings, level, baseValue_);
  }
  if (IPlayerActiveStats* stats = controller.ActiveStats()) stats->Stamina().UseStamina(value_);
}

}  // namespace Vellgard
