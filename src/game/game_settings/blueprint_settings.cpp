/*
 * Compiles one designer blueprint into its runtime form by gathering the actions of its parts and
 * copying its own fields into an entry. The animation comes first because its frames also time the
 * hitboxes.
 */
#include "game/game_settings/blueprint_settings.h"

#include <tuple>
#include <utility>

#include "base/slog/log.h"

namespace Vellgard {

GameActionBlueprint BlueprintSettings::GetBlueprint() const {
  std::vector<GameActionWithParams> actions;
  std::int32_t animationStart = 0;
  std::int32_t animationEnd = 0;
  if (animation) {
    actions = animation->GetActions(id);
    animationStart = animation->startFrame;
    animationEnd = animation->endFrame;
  } else {
    // Compiling goes on with both frames at 0, so hitboxes that are not projectiles then run from
    // 0 to 0.
    Log::Warn("Animation ref null for blueprint " + name);
  }

  bool isProjectile = false;
  float startPoint = -1;
  float endPoint = -1;
  if (hitboxes) {
    isProjectile = hitboxes->IsProjectile();
    for (GameActionWithParams& hitbox : hitboxes->GetActions(id)) {
      // With an animation on frames 0 to 20 and a hitbox set to 5 to 10, a projectile keeps 5 to
      // 10 while other kinds get 0 to 20.
      if (!isProjectile) {
        hitbox.SetStartFrame(animationStart);
        hitbox.SetEndFrame(animationEnd);
      }
      actions.push_back(std::move(hitbox));
    }
    std::tie(startPoint, endPoint) = hitboxes->Points();
  }

  for (const auto& action : otherActions) {
    for (GameActionWithParams& description : action->GetActions(id))
      actions.push_back(std::move(description));
  }

  // For other input actions staminaCost has no effect, not even its default of 30.
  if (inputAction == INPUT_ACTION::Attack || inputAction == INPUT_ACTION::SpecialAbility) {
    actions.emplace_back(id, GAME_ACTION_TYPE::Resource, 0, 0, 1,
                         GameActionWithParams::IntMap{
                             {static_cast<std::int32_t>(RESOURCE_INT_PARAM_TYPES::VALUE), staminaCost}});
  }

  BlueprintDbEntry entry;
  entry.SetBlueprintID(id);
  entry.SetDamage(damage);
  entry.SetBlueprintName(name);
  entry.SetInterruptible(interruptible);
  entry.SetOneInstanceOnly(oneInstanceOnly);
  return GameActionBlueprint(entry, std::move(actions), isProjectile, sound, startPoint, endPoint,
                             soundOnStarted, specialItemAbility, textOnStarted);
}

}  // namespace Vellgard
