/*
 * Translates designer settings into action descriptions, one override per kind of setting. Each
 * description carries a blueprint id, an action type, a subtype, a frame range and parameter maps
 * keyed by integer. Movements are the exception on the id: they are issued under 0 whatever
 * blueprint asks for them. The methods are const and build new vectors, so one setting can be
 * compiled for several blueprints.
 */
#include "game/game_settings/action_settings.h"

#include "game/game_settings/visual_effect_settings.h"

namespace Vellgard {
namespace {

// Parameter maps hold plain integers, so enum keys and enum values both go through this cast.
constexpr std::int32_t Key(auto key) { return static_cast<std::int32_t>(key); }

}  // namespace

// A bare setting yields no actions; a kind that forgets to override this would be silently
// ignored.
std::vector<GameActionWithParams> ActionSettings::GetActions(std::int32_t) const { return {}; }

std::vector<GameActionWithParams> AnimationSettings::GetActions(std::int32_t blueprintID) const {
  return {
      GameActionWithParams(blueprintID, GAME_ACTION_TYPE::Animation, 0, startFrame, endFrame,
                           {{0, Key(animationID)}}),
      // Blueprint id 0: deactivating the blueprint by its id leaves the movement to end on its own.
      GameActionWithParams(0, GAME_ACTION_TYPE::Movement, 0, startFrame, endFrame, {},
                           {{Key(MOVEMENT_FLOATPARAM_TYPES::SPEED), 0.0f}}),
  };
}

std::pair<float, float> BlueprintHitboxSettings::Points() const {
  if (hitboxType != HITBOX_INTPARAM_VALUES::WEAPON) return {StartPoint, EndPoint};
  // The same pair as unset points, so a weapon without circles looks like one with no reach set.
  if (hitboxes.empty()) return {-1.0f, -1.0f};
  const HitboxPos* nearest = &hitboxes.front();
  const HitboxPos* farthest = &hitboxes.front();
  for (const HitboxPos& circle : hitboxes) {
    // Strict comparisons keep the first circle on a tie; with <= or >= the size of a later one
    // would be used.
    if (circle.Shift < nearest->Shift) nearest = &circle;
    if (circle.Shift > farthest->Shift) farthest = &circle;
  }
  // Circles of size 1 at shift 2 and size 0.5 at shift 4 give 3 and 4.5. The size is added at both
  // ends, so the first point is the near circle's outer edge, not its inner one.
  return {nearest->Shift + nearest->Size, farthest->Shift + farthest->Size};
}

std::vector<GameActionWithParams> BlueprintHitboxSettings::GetActions(std::int32_t blueprintID) const {
  const std::int32_t type = Key(HITBOX_INTPARAM_TYPES::HITBOX_TYPE);
  if (hitboxType != HITBOX_INTPARAM_VALUES::WEAPON) {
    // These kinds make a single action from the shared radius and speed; the circle list is not
    // read.
    return {GameActionWithParams(
        blueprintID, GAME_ACTION_TYPE::Hitbox, 0, startFrame, endFrame, {{type, Key(hitboxType)}},
        {{Key(HITBOX_FLOATPARAM_TYPES::RADIUS), radius}, {Key(HITBOX_FLOATPARAM_TYPES::SPEED), speed}})};
  }
  std::vector<GameActionWithParams> actions;
  actions.reserve(hitboxes.size());
  // Each circle becomes its own action with its own radius, shifted along y. The setting's speed
  // and radius are not passed on, and an empty list gives no actions.
  for (const HitboxPos& circle : hitboxes) {
    actions.emplace_back(blueprintID, GAME_ACTION_TYPE::Hitbox, 0, startFrame, endFrame,
                         GameActionWithParams::IntMap{{type, Key(HITBOX_INTPARAM_VALUES::WEAPON)}},
                         GameActionWithParams::FloatMap{{Key(HITBOX_FLOATPARAM_TYPES::RADIUS), circle.Size}},
                         GameActionWithParams::VectorMap{{Key(HITBOX_VECTORPARAM_TYPES::VECTOR_SHIFT),
                                                          engine::Vector2(0, circle.Shift)}});
  }
  return actions;
}

std::vector<GameActionWithParams> BlueprintVisualEffectSettings::GetActions(std::int32_t blueprintID) const {
  // Without a projectile the parameter is still sent, holding Unset.
  const PROJECTILE_ID id = projectile ? projectile->projectileID : PROJECTILE_ID::Unset;
  return {GameActionWithParams(blueprintID, GAME_ACTION_TYPE::VisualEffect, 0, startFrame, endFrame,
                               {{Key(EFFECT_INT_TYPES::PROJECTILE), Key(id)}},
                               {{Key(EFFECT_FLOATPARAM_TYPES::RADIUS), radius},
                                {Key(EFFECT_FLOATPARAM_TYPES::SPEED), speed},
                                {Key(EFFECT_FLOATPARAM_TYPES::ROLLING_SPEED), rollingSpeed}})};
}

std::vector<GameActionWithParams> EventSettings::GetActions(std::int32_t blueprintID) const {
  return {GameActionWithParams(blueprintID, GAME_ACTION_TYPE::Event, 0, startFrame, endFrame,
                               {{Key(EVENT_INTPARAM_TYPES::EVENT_ID), Key(eventID)}})};
}

std::vector<GameActionWithParams> MovementSettings::GetActions(std::int32_t) const {
  return {GameActionWithParams(0, GAME_ACTION_TYPE::Movement, 0, startFrame, endFrame, {},
                               {{Key(MOVEMENT_FLOATPARAM_TYPES::SPEED), speedModifier}})};
}

std::vector<GameActionWithParams> StatusEffectSettings::GetActions(std::int32_t blueprintID) const {
  // The effect type fills the subtype slot, where the other kinds pass 0; the effect's id travels
  // as a parameter.
  return {GameActionWithParams(blueprintID, GAME_ACTION_TYPE::StatusEffect, Key(effectType), startFrame,
                               endFrame, {{Key(STATUS_EFFECT_INTPARAM_TYPES::EFFECT_ID), Key(effectID)}})};
}

}  // namespace Vellgard
