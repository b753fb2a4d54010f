#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/audio/sound_id.h"
#include "game/game_settings/item_enums.h"
#include "game/player/game_actions/blueprint_db_entry.h"
#include "game/player/game_actions/game_action_with_params.h"

namespace Vellgard {

// A compiled blueprint: its header and its action descriptions in the order the controller
// creates running actions. Compiled once and shared by every player; never changed.
class GameActionBlueprint : public BlueprintDbEntry {
 public:
  GameActionBlueprint(const BlueprintDbEntry& entry, std::vector<GameActionWithParams> actions,
                      bool isProjectile, SOUND_ID sound, float startPoint, float endPoint,
                      std::string soundOnStarted, SPECIAL_ITEM_ABILITY specialItemAbility,
                      std::string textOnStarted)
      : BlueprintDbEntry(entry),
        GameActions(std::move(actions)),
        IsProjectile(isProjectile),
        Sound(sound),
        StartPoint(startPoint),
        EndPoint(endPoint),
        SoundOnStarted(std::move(soundOnStarted)),
        TextOnStarted(std::move(textOnStarted)),
        SpecialItemAbility(specialItemAbility) {}

  std::vector<GameActionWithParams> GameActions;
  bool IsProjectile = false;
  SOUND_ID Sound = SOUND_ID::Sword;
  float StartPoint = -1;
  float EndPoint = -1;
  // A sound file name; empty is none.
  std::string SoundOnStarted;
  std::string TextOnStarted;
  SPECIAL_ITEM_ABILITY SpecialItemAbility = SPECIAL_ITEM_ABILITY::None;
};

}  // namespace Vellgard
