#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game_settings/content_enums.h"
#include "game/player/game_actions/game_action_enums.h"
#include "game/player/game_actions/game_action_with_params.h"

namespace Vellgard {

struct ProjectileSettings;

// One timed step of a blueprint as the designer sets it; frames count from the blueprint's
// start. Each kind turns into action descriptions for a blueprint id.
class ActionSettings {
 public:
  virtual ~ActionSettings() = default;

  std::int32_t startFrame = 0;
  std::int32_t endFrame = 0;

  std::int32_t StartFrame() const { return startFrame; }
  std::int32_t EndFrame() const { return endFrame; }

  virtual std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const;
};

// The body animation of a blueprint; the clips are named by their clip files.
class AnimationSettings : public ActionSettings {
 public:
  ANIMATION_ID animationID = ANIMATION_ID::Unset;
  std::string animation;
  // Played for the SpecialAbility side.
  std::string mirroredAnimation;

  ANIMATION_ID AnimationID() const { return animationID; }
  const std::string& Animation() const { return animation; }
  const std::string& MirroredAnimation() const { return mirroredAnimation; }

  // The animation, then a movement that holds the player still for its frames.
  std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const override;
};

// One circle along the weapon: its radius and its distance along the weapon's axis.
struct HitboxPos {
  float Size = 0;
  float Shift = 0;
};

class BlueprintHitboxSettings : public ActionSettings {
 public:
  HITBOX_INTPARAM_VALUES hitboxType = HITBOX_INTPARAM_VALUES::WEAPON;
  float speed = 0;
  float radius = 0;
  std::vector<HitboxPos> hitboxes;
  // The reach of the weapon as set for the kinds that are not weapon circles; -1 is unset.
  float StartPoint = -1;
  float EndPoint = -1;

  const std::vector<HitboxPos>& Hitboxes() const { return hitboxes; }
  bool IsProjectile() const { return hitboxType == HITBOX_INTPARAM_VALUES::START_TRANSFORM; }

  // The blueprint's start and end points: for weapon circles the smallest shift plus that
  // circle's size and the largest shift plus its size (the first circle of equal shifts);
  // for the other kinds the points set above. Computed, never stored back, since one
  // setting may serve several blueprints.
  std::pair<float, float> Points() const;

  std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const override;
};

class BlueprintVisualEffectSettings : public ActionSettings {
 public:
  float radius = 0;
  float speed = 0;
  float rollingSpeed = 0;
  std::shared_ptr<const ProjectileSettings> projectile;

  std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const override;
};

class EventSettings : public ActionSettings {
 public:
  BLUEPRINT_EVENT_ID eventID = BLUEPRINT_EVENT_ID::DisposeOfBody;

  std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const override;
};

class MovementSettings : public ActionSettings {
 public:
  float speedModifier = 1;

  std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const override;
};

class StatusEffectSettings : public ActionSettings {
 public:
  STATUS_EFFECT_ID effectID = STATUS_EFFECT_ID::Unset;
  STATUS_EFFECT_SUBTYPES effectType = STATUS_EFFECT_SUBTYPES::WITH_START_N_END;

  std::vector<GameActionWithParams> GetActions(std::int32_t blueprintID) const override;
};

}  // namespace Vellgard
