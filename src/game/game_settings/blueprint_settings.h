#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/audio/sound_id.h"
#include "game/game_settings/action_settings.h"
#include "game/game_settings/content_enums.h"
#include "game/game_settings/item_enums.h"
#include "game/player/game_actions/game_action_blueprint.h"

namespace Vellgard {

// One blueprint as the designer sets it: an animation, hitboxes and further timed actions.
// `name` is the asset's name, which the log lines use.
class BlueprintSettings {
 public:
  std::string name;
  std::int32_t id = 0;
  bool isInstanceBlueprint = false;
  bool interruptible = true;
  bool oneInstanceOnly = false;
  std::shared_ptr<const BlueprintHitboxSettings> hitboxes;
  std::int32_t damage = 0;
  std::int32_t staminaCost = 30;
  std::shared_ptr<const AnimationSettings> animation;
  INPUT_ACTION inputAction = INPUT_ACTION::Unset;
  SOUND_ID sound = SOUND_ID::Sword;
  std::vector<std::shared_ptr<const ActionSettings>> otherActions;
  // A sound file name; empty is none.
  std::string soundOnStarted;
  SPECIAL_ITEM_ABILITY specialItemAbility = SPECIAL_ITEM_ABILITY::None;
  std::string textOnStarted;

  std::int32_t ID() const { return id; }
  bool IsInstanceBlueprint() const { return isInstanceBlueprint; }

  // Compiles the blueprint: animation and its hold-still movement, hitboxes, other actions,
  // then the stamina charge of a button blueprint.
  GameActionBlueprint GetBlueprint() const;
};

struct BlueprintListSettings {
  std::vector<std::shared_ptr<const BlueprintSettings>> Items;
};

}  // namespace Vellgard
