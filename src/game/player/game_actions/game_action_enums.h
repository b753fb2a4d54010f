/*
 * Shared number vocabulary for blueprint content: action kinds, parameter keys, parameter values
 * and event ids, followed by tables that pair some of them with their names. Descriptions hold
 * these as plain 32-bit integers, and the running actions cast them back before switching on them.
 * The explicit numbers are therefore part of the data contract, and renumbering an enumerator
 * changes what already stored integers mean.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// GameActionWithParams stores this as an integer and casts it back to name the kind in its error
// lines.
enum class GAME_ACTION_TYPE : std::int32_t {
  Animation = 0,
  Hitbox = 1,
  Movement = 2,
  VisualEffect = 3,
  Trigger = 4,
  StatusEffect = 5,
  Interrupt = 6,
  Event = 7,
  Heal = 8,
  Sound = 9,
  Resource = 10,
};

enum class PARAM_TYPE : std::int32_t { Int = 0, Float = 1, Vector = 2 };

// Parameter keys of the action descriptions, one enumeration per kind and map.
enum class HITBOX_INTPARAM_TYPES : std::int32_t { HITBOX_TYPE = 0, HITBOX_GROUP = 1 };
// These are values, not keys: one of them is stored in the int map under HITBOX_TYPE and selects
// the hook that a hitbox action calls when it starts.
enum class HITBOX_INTPARAM_VALUES : std::int32_t { WEAPON = 0, START_TRANSFORM = 1, POISON_FIRE = 2 };
// Keys need to be unique only within one map of one kind, so RADIUS = 0 here does not clash with
// HITBOX_TYPE = 0 in the int map.
enum class HITBOX_FLOATPARAM_TYPES : std::int32_t { RADIUS = 0, SPEED = 1 };
enum class HITBOX_VECTORPARAM_TYPES : std::int32_t { VECTOR_SHIFT = 0 };
enum class MOVEMENT_FLOATPARAM_TYPES : std::int32_t { SPEED = 0 };
enum class RESOURCE_INT_PARAM_TYPES : std::int32_t { VALUE = 0 };
enum class EFFECT_INT_TYPES : std::int32_t { PROJECTILE = 0 };
enum class EFFECT_FLOATPARAM_TYPES : std::int32_t { RADIUS = 0, SPEED = 1, ROLLING_SPEED = 2 };
enum class STATUS_EFFECT_INTPARAM_TYPES : std::int32_t { EFFECT_ID = 0 };
// Compared with the description's subtype field, not looked up in a parameter map.
enum class STATUS_EFFECT_SUBTYPES : std::int32_t { ENABLE = 0, WITH_START_N_END = 1 };
enum class EVENT_INTPARAM_TYPES : std::int32_t { EVENT_ID = 0 };

// Numbering starts at 1, so a zero value matches no event.
enum class BLUEPRINT_EVENT_ID : std::int32_t { DisposeOfBody = 1, StartUp = 2, DeathCompleted = 3 };

// Ids below zero that stand in a death summary for causes that are no blueprint.
enum class SPECIAL_BLUEPRINT_ID : std::int32_t { FIRE = -2, WATER = -3, SHIELD_COUNTER = -4, BOSS = -5 };

// The array length is written by hand and has to follow the enumeration. A length larger than the
// list leaves trailing pairs with an empty name and the value 0, which equals Animation.
template <>
struct EnumNameTable<GAME_ACTION_TYPE> {
  static constexpr std::string_view kTypeName = "GAME_ACTION_TYPE";
  static constexpr std::array<std::pair<std::string_view, GAME_ACTION_TYPE>, 11> kNames = {{
      {"Animation", GAME_ACTION_TYPE::Animation},
      {"Hitbox", GAME_ACTION_TYPE::Hitbox},
      {"Movement", GAME_ACTION_TYPE::Movement},
      {"VisualEffect", GAME_ACTION_TYPE::VisualEffect},
      {"Trigger", GAME_ACTION_TYPE::Trigger},
      {"StatusEffect", GAME_ACTION_TYPE::StatusEffect},
      {"Interrupt", GAME_ACTION_TYPE::Interrupt},
      {"Event", GAME_ACTION_TYPE::Event},
      {"Heal", GAME_ACTION_TYPE::Heal},
      {"Sound", GAME_ACTION_TYPE::Sound},
      {"Resource", GAME_ACTION_TYPE::Resource},
  }};
};

template <>
struct EnumNameTable<HITBOX_INTPARAM_VALUES> {
  static constexpr std::string_view kTypeName = "HITBOX_INTPARAM_VALUES";
  static constexpr std::array<std::pair<std::string_view, HITBOX_INTPARAM_VALUES>, 3> kNames = {{
      {"WEAPON", HITBOX_INTPARAM_VALUES::WEAPON},
      {"START_TRANSFORM", HITBOX_INTPARAM_VALUES::START_TRANSFORM},
      {"POISON_FIRE", HITBOX_INTPARAM_VALUES::POISON_FIRE},
  }};
};

template <>
struct EnumNameTable<STATUS_EFFECT_SUBTYPES> {
  static constexpr std::string_view kTypeName = "STATUS_EFFECT_SUBTYPES";
  static constexpr std::array<std::pair<std::string_view, STATUS_EFFECT_SUBTYPES>, 2> kNames = {{
      {"ENABLE", STATUS_EFFECT_SUBTYPES::ENABLE},
      {"WITH_START_N_END", STATUS_EFFECT_SUBTYPES::WITH_START_N_END},
  }};
};

template <>
struct EnumNameTable<BLUEPRINT_EVENT_ID> {
  static constexpr std::string_view kTypeName = "BLUEPRINT_EVENT_ID";
  static constexpr std::array<std::pair<std::string_view, BLUEPRINT_EVENT_ID>, 3> kNames = {{
      {"DisposeOfBody", BLUEPRINT_EVENT_ID::DisposeOfBody},
      {"StartUp", BLUEPRINT_EVENT_ID::StartUp},
      {"DeathCompleted", BLUEPRINT_EVENT_ID::DeathCompleted},
  }};
};

}  // namespace Vellgard
