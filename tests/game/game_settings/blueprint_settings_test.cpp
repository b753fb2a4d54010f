/*
 * Checks how GetBlueprint compiles editable blueprint settings into a flat list of game actions.
 * The list comes out in a fixed order: animation, movement, hitboxes, the other actions as given,
 * then the stamina charge; parts that are not set are left out. The tests reduce each action to a
 * Shape to compare whole lists and look up single parameters afterwards. Further cases cover the
 * start and end points derived from weapon circles, settings shared between blueprints, and
 * lookups of missing parameters.
 */
#include "game/game_settings/blueprint_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/game_settings/visual_effect_settings.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

// One description as (kind, blueprint id, start, end) for comparing compiled lists.
struct Shape {
  GAME_ACTION_TYPE type;
  std::int32_t blueprint;
  std::int32_t start;
  std::int32_t end;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors, so a missing, extra or
  // misplaced action fails the test too.
  bool operator==(const Shape&) const = default;
};

std::vector<Shape> Shapes(const GameActionBlueprint& blueprint) {
  std::vector<Shape> shapes;
  for (const auto& a : blueprint.GameActions) {
    shapes.push_back(
        {static_cast<GAME_ACTION_TYPE>(a.ActionType()), a.BlueprintID(), a.StartFrame(), a.EndFrame()});
  }
  return shapes;
}

std::shared_ptr<AnimationSettings> Animation(ANIMATION_ID id, std::int32_t start, std::int32_t end) {
  auto a = std::make_shared<AnimationSettings>();
  a->animationID = id;
  a->startFrame = start;
  a->endFrame = end;
  return a;
}

// The default frames 5 to 8 differ from the animations used here, so a compiled list shows whether
// the hitbox kept its own frames or took over others.
std::shared_ptr<BlueprintHitboxSettings> WeaponCircles(std::vector<HitboxPos> circles, std::int32_t start = 5,
                                                       std::int32_t end = 8) {
  auto h = std::make_shared<BlueprintHitboxSettings>();
  h->hitboxType = HITBOX_INTPARAM_VALUES::WEAPON;
  h->hitboxes = std::move(circles);
  h->startFrame = start;
  h->endFrame = end;
  return h;
}

TEST(BlueprintCompile, SwordAttackTakesTheAnimationFramesAndChargesStamina) {
  BlueprintSettings sword;
  sword.id = 1;
  sword.name = "SwordBasicAttack";
  sword.damage = 10;
  sword.animation = Animation(ANIMATION_ID::BasicAttack, 0, 20);
  sword.hitboxes = WeaponCircles({{0.2f, 0.5f}, {0.3f, 1.0f}});
  sword.inputAction = INPUT_ACTION::Attack;

  const GameActionBlueprint compiled = sword.GetBlueprint();
  // Each of the two circles becomes its own Hitbox action. Both run over the animation's 0 to 20
  // and not 5 to 8, and the Movement action carries blueprint id 0 and not 1.
  const std::vector<Shape> expected = {
      {GAME_ACTION_TYPE::Animation, 1, 0, 20}, {GAME_ACTION_TYPE::Movement, 0, 0, 20},
      {GAME_ACTION_TYPE::Hitbox, 1, 0, 20},    {GAME_ACTION_TYPE::Hitbox, 1, 0, 20},
      {GAME_ACTION_TYPE::Resource, 1, 0, 1},
  };
  EXPECT_EQ(Shapes(compiled), expected);
  EXPECT_EQ(compiled.GameActions[0].GetIntParam(0), static_cast<std::int32_t>(ANIMATION_ID::BasicAttack));
  EXPECT_EQ(compiled.GameActions[1].GetFloatParam(MOVEMENT_FLOATPARAM_TYPES::SPEED), 0.0f);
  EXPECT_EQ(compiled.GameActions[3].GetFloatParam(HITBOX_FLOATPARAM_TYPES::RADIUS), 0.3f);
  EXPECT_EQ(compiled.GameActions[3].GetVectorParam(HITBOX_VECTORPARAM_TYPES::VECTOR_SHIFT)->y, 1.0f);
  // No staminaCost was set above, so the 30 comes from the defaults.
  EXPECT_EQ(compiled.GameActions[4].GetIntParam(RESOURCE_INT_PARAM_TYPES::VALUE), 30);
  EXPECT_FALSE(compiled.IsProjectile);
  EXPECT_EQ(compiled.BlueprintName(), "SwordBasicAttack");
  EXPECT_EQ(compiled.Damage(), 10);
  EXPECT_EQ(compiled.StaminaCost(), 0) << "the cost travels in the Resource description";
  // Shift plus radius in both cases: the nearest circle gives 0.5 + 0.2 = 0.7, the farthest 1.0 +
  // 0.3 = 1.3.
  EXPECT_FLOAT_EQ(compiled.StartPoint, 0.7f);
  EXPECT_FLOAT_EQ(compiled.EndPoint, 1.3f);
}

TEST(BlueprintCompile, ThrownHitboxKeepsItsFramesAndOtherActionsFollowInOrder) {
  auto knife = std::make_shared<ProjectileSettings>();
  knife->projectileID = PROJECTILE_ID::Knife;
  auto hitbox = std::make_shared<BlueprintHitboxSettings>();
  hitbox->hitboxType = HITBOX_INTPARAM_VALUES::START_TRANSFORM;
  hitbox->startFrame = 6;
  hitbox->endFrame = 36;
  hitbox->speed = 12;
  hitbox->radius = 0.2f;
  auto effect = std::make_shared<BlueprintVisualEffectSettings>();
  effect->projectile = knife;
  effect->startFrame = 6;
  effect->endFrame = 36;
  effect->rollingSpeed = 720;
  auto status = std::make_shared<StatusEffectSettings>();
  status->effectID = STATUS_EFFECT_ID::DMGBoost;
  status->endFrame = 3;

  BlueprintSettings thrower;
  thrower.id = 8;
  thrower.animation = Animation(ANIMATION_ID::ThrowKnifeAttack, 0, 12);
  thrower.hitboxes = hitbox;
  // Their order here is their order in the compiled list; starting at frame 6 does not move the
  // effect behind the status, which starts at 0.
  thrower.otherActions = {effect, status};
  thrower.inputAction = INPUT_ACTION::SpecialAbility;
  thrower.staminaCost = 40;

  const GameActionBlueprint compiled = thrower.GetBlueprint();
  const std::vector<Shape> expected = {
      {GAME_ACTION_TYPE::Animation, 8, 0, 12},   {GAME_ACTION_TYPE::Movement, 0, 0, 12},
      {GAME_ACTION_TYPE::Hitbox, 8, 6, 36},      {GAME_ACTION_TYPE::VisualEffect, 8, 6, 36},
      {GAME_ACTION_TYPE::StatusEffect, 8, 0, 3}, {GAME_ACTION_TYPE::Resource, 8, 0, 1},
  };
  EXPECT_EQ(Shapes(compiled), expected);
  EXPECT_TRUE(compiled.IsProjectile);
  EXPECT_EQ(compiled.GameActions[2].GetIntParam(HITBOX_INTPARAM_TYPES::HITBOX_TYPE), 1);
  EXPECT_EQ(compiled.GameActions[2].GetFloatParam(HITBOX_FLOATPARAM_TYPES::SPEED), 12.0f);
  // A thrown hitbox has no circle list, so no shift vector is written.
  EXPECT_TRUE(compiled.GameActions[2].VectorParams().empty());
  EXPECT_EQ(compiled.GameActions[3].GetIntParam(EFFECT_INT_TYPES::PROJECTILE), 1);
  EXPECT_EQ(compiled.GameActions[3].GetFloatParam(EFFECT_FLOATPARAM_TYPES::ROLLING_SPEED), 720.0f);
  EXPECT_EQ(compiled.GameActions[4].ActionSubtype(),
            static_cast<std::int32_t>(STATUS_EFFECT_SUBTYPES::WITH_START_N_END));
  EXPECT_EQ(compiled.GameActions[5].GetIntParam(RESOURCE_INT_PARAM_TYPES::VALUE), 40);
  EXPECT_EQ(compiled.StartPoint, -1.0f) << "a thrown hitbox keeps the points it was given";
}

TEST(BlueprintCompile, UnsetInputHasNoChargeAndAMissingAnimationIsWarnedWithFramesZero) {
  vellgard_test::LogLines log;
  BlueprintSettings death;
  death.id = 2;
  death.name = "Death";
  death.hitboxes = WeaponCircles({{0.2f, 0.5f}});
  auto event = std::make_shared<EventSettings>();
  event->eventID = BLUEPRINT_EVENT_ID::DeathCompleted;
  event->startFrame = 44;
  event->endFrame = 45;
  death.otherActions = {event};

  const GameActionBlueprint compiled = death.GetBlueprint();
  // With no animation to take frames from, the circle gets 0 to 0 and not its own 5 to 8, while
  // the event keeps 44 to 45. No Animation, Movement or Resource action appears.
  const std::vector<Shape> expected = {{GAME_ACTION_TYPE::Hitbox, 2, 0, 0},
                                       {GAME_ACTION_TYPE::Event, 2, 44, 45}};
  EXPECT_EQ(Shapes(compiled), expected);
  EXPECT_EQ(compiled.GameActions[1].GetIntParam(EVENT_INTPARAM_TYPES::EVENT_ID), 3);
  EXPECT_TRUE(log.Has("Animation ref null for blueprint Death"));

  BlueprintSettings bare;
  const GameActionBlueprint none = bare.GetBlueprint();
  EXPECT_FALSE(none.IsProjectile);
  // Without a hitbox setting both points stay at -1, the value for not set.
  EXPECT_EQ(none.StartPoint, -1.0f);
  EXPECT_EQ(none.EndPoint, -1.0f);
}

TEST(BlueprintCompile, WeaponPointsComeFromTheNearestAndFarthestCircles) {
  struct Case {
    std::vector<HitboxPos> circles;
    float start;
    float end;
  };
  // In the first row two circles tie at 0.5 and the first gives 0.5 + 0.2 = 0.7; the other would
  // give 0.6. In the second row the nearest circle comes last, 0.2 + 0.4 = 0.6, so apart from ties
  // the list order does not matter. No circles leave both points at -1.
  const Case cases[] = {
      {{{0.2f, 0.5f}, {0.3f, 1.0f}, {0.1f, 0.5f}}, 0.7f, 1.3f},  // the first of equal shifts counts
      {{{0.1f, 1.0f}, {0.4f, 0.2f}}, 0.6f, 1.1f},
      {{}, -1.0f, -1.0f},
  };
  for (const Case& c : cases) {
    BlueprintSettings blueprint;
    blueprint.hitboxes = WeaponCircles(c.circles);
    const GameActionBlueprint compiled = blueprint.GetBlueprint();
    EXPECT_FLOAT_EQ(compiled.StartPoint, c.start);
    EXPECT_FLOAT_EQ(compiled.EndPoint, c.end);
  }
}

TEST(BlueprintCompile, ASharedHitboxSettingIsNeverWrittenBack) {
  const auto shared = WeaponCircles({{0.2f, 0.5f}, {0.3f, 1.0f}});
  BlueprintSettings first;
  first.id = 1;
  first.hitboxes = shared;
  // The copy holds the same shared_ptr, so both blueprints compile from one hitbox object.
  BlueprintSettings second = first;
  second.id = 4;
  // The result is dropped on purpose: the derived points belong in it, and writing them to the
  // shared setting would change that setting for the other blueprint.
  first.GetBlueprint();
  EXPECT_EQ(shared->StartPoint, -1.0f);
  EXPECT_EQ(shared->EndPoint, -1.0f);
  EXPECT_FLOAT_EQ(second.GetBlueprint().EndPoint, 1.3f);
}

TEST(GameActionParams, AMissingKeyFailsThatLookupWithAnErrorLine) {
  vellgard_test::LogLines log;
  // The one parameter is a float under key 0. The int and vector lookups use key 0 too and still
  // miss, because each kind of parameter is kept apart.
  const GameActionWithParams movement(0, GAME_ACTION_TYPE::Movement, 0, 0, 5, {}, {{0, 0.5f}});
  EXPECT_EQ(movement.GetFloatParam(MOVEMENT_FLOATPARAM_TYPES::SPEED), 0.5f);
  EXPECT_FALSE(movement.GetIntParam(RESOURCE_INT_PARAM_TYPES::VALUE).has_value());
  EXPECT_FALSE(movement.GetVectorParam(HITBOX_VECTORPARAM_TYPES::VECTOR_SHIFT).has_value());
  EXPECT_TRUE(log.Has("Missing int parameter 0 in action Movement of blueprint 0"));
  EXPECT_TRUE(log.Has("Missing vector parameter 0 in action Movement of blueprint 0"));
}

}  // namespace
}  // namespace Vellgard
