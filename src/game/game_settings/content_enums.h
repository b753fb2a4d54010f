/*
 * Defines the ids that content entries and game code share for status effects, inputs, projectiles
 * and animations, and pairs each enum with a table of its spelled names. The numbers are written
 * out, so a new enumerator in the middle does not shift the others. Each EnumNameTable
 * specialisation holds the type's own name and one pair per enumerator, so that code templated on
 * the enum can go between text and value. A new enumerator therefore takes two edits, one in the
 * enum and one in its table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

enum class STATUS_EFFECT_ID : std::int32_t {
  Unset = 0,
  Fire = 1,
  Poison = 2,
  Drunk = 3,
  Drowning = 4,
  MushroomHigh = 5,
  Digesting = 6,
  DMGBoost = 7,
  Invulnerability = 8,
  Dead = 9,
  Startup = 10,
  Healing = 11,
  Bleeding = 12,
  Broken = 13,
  ProjectileImmunity = 14,
};

// The button that starts a blueprint: Attack the left (main) one, SpecialAbility the right.
enum class INPUT_ACTION : std::int32_t { Unset = 0, Attack = 1, SpecialAbility = 2 };

enum class PROJECTILE_ID : std::int32_t { Unset = 0, Knife = 1, Arrow = 2, Axe = 3, Stone = 4 };

// An id listed here is not enough for a blueprint to use it: animations.json must also have an
// entry with that animationID, or the blueprint's reference fails to resolve.
enum class ANIMATION_ID : std::int32_t {
  Unset = 0,
  BasicAttack = 1,
  Shield = 2,
  Death = 3,
  FullRotationAttack = 4,
  ThrustAttack = 5,
  ThrowKnifeAttack = 6,
  BowAttack = 7,
  ThrowAxeAttack = 8,
  KnifeAttack = 9,
};

template <>
struct EnumNameTable<STATUS_EFFECT_ID> {
  static constexpr std::string_view kTypeName = "STATUS_EFFECT_ID";
  // The count is part of the type and must grow with the enum. A pair too many does not compile,
  // but a pair too few does: the last slot then holds an empty name with value 0, the value of
  // Unset.
  static constexpr std::array<std::pair<std::string_view, STATUS_EFFECT_ID>, 15> kNames = {{
      {"Unset", STATUS_EFFECT_ID::Unset},
      {"Fire", STATUS_EFFECT_ID::Fire},
      {"Poison", STATUS_EFFECT_ID::Poison},
      {"Drunk", STATUS_EFFECT_ID::Drunk},
      {"Drowning", STATUS_EFFECT_ID::Drowning},
      {"MushroomHigh", STATUS_EFFECT_ID::MushroomHigh},
      {"Digesting", STATUS_EFFECT_ID::Digesting},
      {"DMGBoost", STATUS_EFFECT_ID::DMGBoost},
      {"Invulnerability", STATUS_EFFECT_ID::Invulnerability},
      {"Dead", STATUS_EFFECT_ID::Dead},
      {"Startup", STATUS_EFFECT_ID::Startup},
      {"Healing", STATUS_EFFECT_ID::Healing},
      {"Bleeding", STATUS_EFFECT_ID::Bleeding},
      {"Broken", STATUS_EFFECT_ID::Broken},
      {"ProjectileImmunity", STATUS_EFFECT_ID::ProjectileImmunity},
  }};
};

template <>
struct EnumNameTable<INPUT_ACTION> {
  static constexpr std::string_view kTypeName = "INPUT_ACTION";
  static constexpr std::array<std::pair<std::string_view, INPUT_ACTION>, 3> kNames = {{
      {"Unset", INPUT_ACTION::Unset},
      {"Attack", INPUT_ACTION::Attack},
      {"SpecialAbility", INPUT_ACTION::SpecialAbility},
  }};
};

template <>
struct EnumNameTable<PROJECTILE_ID> {
  static constexpr std::string_view kTypeName = "PROJECTILE_ID";
  // Content files spell these names, so renaming a projectile here also means renaming it in
  // visual_effects.json and blueprints.json.
  static constexpr std::array<std::pair<std::string_view, PROJECTILE_ID>, 5> kNames = {{
      {"Unset", PROJECTILE_ID::Unset},
      {"Knife", PROJECTILE_ID::Knife},
      {"Arrow", PROJECTILE_ID::Arrow},
      {"Axe", PROJECTILE_ID::Axe},
      {"Stone", PROJECTILE_ID::Stone},
  }};
};

template <>
struct EnumNameTable<ANIMATION_ID> {
  static constexpr std::string_view kTypeName = "ANIMATION_ID";
  static constexpr std::array<std::pair<std::string_view, ANIMATION_ID>, 10> kNames = {{
      {"Unset", ANIMATION_ID::Unset},
      {"BasicAttack", ANIMATION_ID::BasicAttack},
      {"Shield", ANIMATION_ID::Shield},
      {"Death", ANIMATION_ID::Death},
      {"FullRotationAttack", ANIMATION_ID::FullRotationAttack},
      {"ThrustAttack", ANIMATION_ID::ThrustAttack},
      {"ThrowKnifeAttack", ANIMATION_ID::ThrowKnifeAttack},
      {"BowAttack", ANIMATION_ID::BowAttack},
      {"ThrowAxeAttack", ANIMATION_ID::ThrowAxeAttack},
      {"KnifeAttack", ANIMATION_ID::KnifeAttack},
  }};
};

}  // namespace Vellgard
