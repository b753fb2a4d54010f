#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/requirement.h"
#include "game/game_settings/blueprint_settings.h"
#include "game/game_settings/item_enums.h"
#include "game/game_settings/item_type.h"

namespace Vellgard {

// A stat bonus of an item at level 1.
struct StatModifier {
  STAT Stat = STAT::HP;
  std::int32_t Modifier = 0;
};

// A price in coins or gems, or a number of kills.
struct ItemRequirement {
  REQUIREMENT Requirement = REQUIREMENT::Coins;
  std::int32_t Value = 0;
};

// The definition of one item. Pictures are named by their files in the art folder; empty is
// none.
class ItemSettings {
 public:
  static constexpr float UPGRADE_INCREMENT = 0.15f;
  static constexpr float STAMINA_UPGRADE_INCREMENT = 0.05f;
  static constexpr std::array<ITEM_TYPE, 3> APPEARANCE_CATEGORIES = {ITEM_TYPE::BEARD, ITEM_TYPE::HAIR,
                                                                     ITEM_TYPE::SHOULDERS};

  ITEM_TYPE category = ITEM_TYPE::Unset;
  WEAPON_SUB_TYPE weaponSubCategory = WEAPON_SUB_TYPE::Unset;
  WEAPON_TYPE weaponType = WEAPON_TYPE::None;
  std::int32_t id = 0;
  std::string itemName = "unsetName";
  std::string description = "Description Unset";
  std::string sprite;
  std::string uiSprite;
  std::shared_ptr<const BlueprintSettings> attackBlueprint;
  std::shared_ptr<const BlueprintSettings> specialAbilityBlueprint;
  std::vector<StatModifier> statModifiers;
  std::vector<ItemRequirement> requirements;
  SPECIAL_ITEM_ABILITY specialItemAbility = SPECIAL_ITEM_ABILITY::None;
  // An ITEM_RARITY value; 0 or less keeps the item out of the slot lists.
  std::int32_t rarity = 0;
  // Round-trip date text; past it, the equipment screen hides the item from players who lack it.
  std::string showUntil;
  std::int32_t order = 0;

  const std::string& ItemName() const { return itemName; }
  std::int32_t Order() const { return order; }
  const std::string& Description() const { return description; }
  ITEM_TYPE Category() const { return category; }
  WEAPON_SUB_TYPE WeaponSubcategory() const { return weaponSubCategory; }
  WEAPON_TYPE WeaponType() const { return weaponType; }
  std::int32_t ID() const { return id; }
  const std::string& Sprite() const { return sprite; }
  const std::vector<StatModifier>& StatModifiers() const { return statModifiers; }
  const std::vector<ItemRequirement>& Requirements() const { return requirements; }
  SPECIAL_ITEM_ABILITY SpecialItemAbility() const { return specialItemAbility; }
  std::int32_t Rarity() const { return rarity; }
  const std::string& ShowUntil() const { return showUntil; }
  const std::shared_ptr<const BlueprintSettings>& AttackBlueprint() const { return attackBlueprint; }
  void SetAttackBlueprint(std::shared_ptr<const BlueprintSettings> v) { attackBlueprint = std::move(v); }
  const std::shared_ptr<const BlueprintSettings>& SpecialAbilityBlueprint() const {
    return specialAbilityBlueprint;
  }
  void SetSpecialAbilityBlueprint(std::shared_ptr<const BlueprintSettings> v) {
    specialAbilityBlueprint = std::move(v);
  }

  // The menus' picture: uiSprite when set, else sprite.
  const std::string& UISprite() const { return uiSprite.empty() ? sprite : uiSprite; }
  bool IsUpgradable() const { return !statModifiers.empty() || attackBlueprint != nullptr; }

  // Level formulas, in single precision: each step adds (or takes) |factor x v| rounded up.
  static std::int32_t GetModifierForLevel(std::int32_t level, std::int32_t baseValue);
  static bool IsDMGUpgradable(const ItemSettings& settings);
  static bool IsStaminaUpgradable(const ItemSettings& settings);
  static std::int32_t GetDMGForLevel(const ItemSettings& settings, std::int32_t level,
                                     std::int32_t baseValue);
  static std::int32_t GetStaminaCostForLevel(const ItemSettings& settings, std::int32_t level,
                                             std::int32_t baseValue);
};

struct ItemListSettings {
  std::string name;
  std::vector<std::shared_ptr<const ItemSettings>> Items;
};

struct AllItemSettings {
  std::vector<std::shared_ptr<const ItemListSettings>> Items;
};

}  // namespace Vellgard
