/*
 * Defines the item vocabulary and, for each enumeration, a table pairing member names with values.
 * ContentReader::Enum takes such names from content files and uses kTypeName in its error texts. A
 * new member needs a row in its table and a larger array size there.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/tools/enum_name_table.h"

namespace Vellgard {

// Shield is the type that the level formulas treat apart: its damage stays fixed while its stamina
// cost falls.
enum class WEAPON_TYPE : std::int32_t {
  None = 0,
  Sword = 1,
  Axe = 2,
  Knife = 3,
  Shield = 4,
  Spear = 5,
  Ranged = 6
};

// TWO_HANDED has effects in the item registry: it bars a weapon from the off-hand list and marks
// the item's blueprints as two-handed.
enum class WEAPON_SUB_TYPE : std::int32_t {
  Unset = 0,
  ONE_HANDED = 1,
  TWO_HANDED = 2,
  SHIELD = 3,
  SPEAR = 4,
  RANGED = 5,
  PROJECTILE = 6,
};

// Starts at 1 because the upgrade price tables are indexed by rarity - 1. ItemSettings::rarity
// defaults to 0, which is no member and keeps an item out of the slot lists.
enum class ITEM_RARITY : std::int32_t { Common = 1, Rare = 2, Legendary = 3 };

enum class STAT : std::int32_t { HP = 0, Speed = 1, DMG = 2 };

enum class SPECIAL_ITEM_ABILITY : std::int32_t {
  None = 0,
  PoisonedShield = 1,
  ShieldCounterAttack = 2,
  Bleeding = 3,
  Broken = 4,
  AntiBleeding = 5,
  AntiBroken = 6,
  AntiPoison = 7,
  Poison = 8,
};

template <>
struct EnumNameTable<WEAPON_TYPE> {
  static constexpr std::string_view kTypeName = "WEAPON_TYPE";
  // The array size must equal the number of rows: too many rows do not compile, while too few
  // leave entries with an empty name and the value 0.
  static constexpr std::array<std::pair<std::string_view, WEAPON_TYPE>, 7> kNames = {{
      {"None", WEAPON_TYPE::None},
      {"Sword", WEAPON_TYPE::Sword},
      {"Axe", WEAPON_TYPE::Axe},
      {"Knife", WEAPON_TYPE::Knife},
      {"Shield", WEAPON_TYPE::Shield},
      {"Spear", WEAPON_TYPE::Spear},
      {"Ranged", WEAPON_TYPE::Ranged},
  }};
};

template <>
struct EnumNameTable<WEAPON_SUB_TYPE> {
  static constexpr std::string_view kTypeName = "WEAPON_SUB_TYPE";
  static constexpr std::array<std::pair<std::string_view, WEAPON_SUB_TYPE>, 7> kNames = {{
      {"Unset", WEAPON_SUB_TYPE::Unset},
      {"ONE_HANDED", WEAPON_SUB_TYPE::ONE_HANDED},
      {"TWO_HANDED", WEAPON_SUB_TYPE::TWO_HANDED},
      {"SHIELD", WEAPON_SUB_TYPE::SHIELD},
      {"SPEAR", WEAPON_SUB_TYPE::SPEAR},
      {"RANGED", WEAPON_SUB_TYPE::RANGED},
      {"PROJECTILE", WEAPON_SUB_TYPE::PROJECTILE},
  }};
};

template <>
struct EnumNameTable<ITEM_RARITY> {
  static constexpr std::string_view kTypeName = "ITEM_RARITY";
  static constexpr std::array<std::pair<std::string_view, ITEM_RARITY>, 3> kNames = {{
      {"Common", ITEM_RARITY::Common},
      {"Rare", ITEM_RARITY::Rare},
      {"Legendary", ITEM_RARITY::Legendary},
  }};
};

template <>
struct EnumNameTable<STAT> {
  static constexpr std::string_view kTypeName = "STAT";
  static constexpr std::array<std::pair<std::string_view, STAT>, 3> kNames = {{
      {"HP", STAT::HP},
      {"Speed", STAT::Speed},
      {"DMG", STAT::DMG},
  }};
};

template <>
struct EnumNameTable<SPECIAL_ITEM_ABILITY> {
  static constexpr std::string_view kTypeName = "SPECIAL_ITEM_ABILITY";
  static constexpr std::array<std::pair<std::string_view, SPECIAL_ITEM_ABILITY>, 9> kNames = {{
      {"None", SPECIAL_ITEM_ABILITY::None},
      {"PoisonedShield", SPECIAL_ITEM_ABILITY::PoisonedShield},
      {"ShieldCounterAttack", SPECIAL_ITEM_ABILITY::ShieldCounterAttack},
      {"Bleeding", SPECIAL_ITEM_ABILITY::Bleeding},
      {"Broken", SPECIAL_ITEM_ABILITY::Broken},
      {"AntiBleeding", SPECIAL_ITEM_ABILITY::AntiBleeding},
      {"AntiBroken", SPECIAL_ITEM_ABILITY::AntiBroken},
      {"AntiPoison", SPECIAL_ITEM_ABILITY::AntiPoison},
      {"Poison", SPECIAL_ITEM_ABILITY::Poison},
  }};
};

}  // namespace Vellgard
