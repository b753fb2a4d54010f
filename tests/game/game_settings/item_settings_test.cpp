/*
 * Pins down the integer results of the upgrade formulas for stat modifiers, damage and stamina
 * cost, along with a few derived item properties and the text of a time limit. The formulas are
 * static and take the level and base value, so no registry or engine is needed. Each table lists
 * levels 0 to 9 in full, because a step is rounded and then feeds the next one, and a small
 * rounding change would spread to the later levels.
 */
#include "game/game_settings/item_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_settings/challenge_settings.h"

namespace Vellgard {
namespace {

// Sets just the type and the rarity, the two fields the damage and stamina tests vary.
ItemSettings Item(WEAPON_TYPE type, std::int32_t rarity) {
  ItemSettings item;
  item.weaponType = type;
  item.rarity = rarity;
  return item;
}

// Value at levels 0 to 9.
using Levels = std::vector<std::int32_t>;

Levels ModifierLevels(std::int32_t base) {
  Levels out;
  for (int level = 0; level <= 9; ++level) out.push_back(ItemSettings::GetModifierForLevel(level, base));
  return out;
}

// Levels 0 and 1 both give the base, and growth starts at level 2. Each step is 15 percent of the
// current value, rounded up: 10 gains 2 (from 1.5) to make 12, and 14 gains 3 (from 2.1) to make
// 17. A base of -10 climbs by 1 per level towards zero, and 0 stays 0.
TEST(ItemSettingsFormulas, ModifierCompoundsFromItsBaseAtLevels0To9) {
  struct Case {
    std::int32_t base;
    Levels levels;
  };
  const Case cases[] = {
      {10, {10, 10, 12, 14, 17, 20, 23, 27, 32, 37}},
      {1, {1, 1, 2, 3, 4, 5, 6, 7, 9, 11}},
      {-10, {-10, -10, -9, -8, -7, -6, -5, -4, -3, -2}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(ModifierLevels(c.base), c.levels);
  }
}

TEST(ItemSettingsFormulas, ProductsAreSinglePrecision) {
  // 0.15f x 100 is 15.000001 in float and rounds up to 16; in double it is 15.0 and the
  // step would be 115.
  EXPECT_EQ(ItemSettings::GetModifierForLevel(2, 100), 116);
  // Damage goes through the same single precision product, so it has to agree with the modifier
  // here.
  EXPECT_EQ(ItemSettings::GetDMGForLevel(Item(WEAPON_TYPE::Sword, 1), 2, 100), 116);
  // 0.05f x 20 rounds to exactly 1 in float, so the cost drops by 1, not 2.
  EXPECT_EQ(ItemSettings::GetStaminaCostForLevel(Item(WEAPON_TYPE::Shield, 1), 2, 20), 19);
}

// Damage of 3 shows the rounding well: it gains 1 per level up to 7, where 1.05 rounds up to 2 and
// gives 9. A shield keeps its base at every level.
TEST(ItemSettingsFormulas, DamageGrowsExceptOnShields) {
  const ItemSettings sword = Item(WEAPON_TYPE::Sword, 1);
  const ItemSettings shield = Item(WEAPON_TYPE::Shield, 1);
  const Levels ten = {10, 10, 12, 14, 17, 20, 23, 27, 32, 37};
  const Levels three = {3, 3, 4, 5, 6, 7, 9, 11, 13, 15};
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(ItemSettings::GetDMGForLevel(sword, level, 10), ten[level]);
    EXPECT_EQ(ItemSettings::GetDMGForLevel(sword, level, 3), three[level]);
    EXPECT_EQ(ItemSettings::GetDMGForLevel(shield, level, 10), 10);
  }
  EXPECT_TRUE(ItemSettings::IsDMGUpgradable(sword));
  EXPECT_FALSE(ItemSettings::IsDMGUpgradable(shield));
}

// The cost drops by 5 percent of the current value, rounded up, from level 2 on: 30 loses 2 (from
// 1.5) to make 28. An item that qualifies never goes below 1, so even a base of 0 becomes 1, while
// the common knife keeps its 0.
TEST(ItemSettingsFormulas, StaminaShrinksOnlyForShieldsAndLegendaryItems) {
  struct Case {
    const char* name;
    ItemSettings item;
    std::int32_t base;
    Levels levels;
  };
  const Case cases[] = {
      {"shield 30", Item(WEAPON_TYPE::Shield, 1), 30, {30, 30, 28, 26, 24, 22, 20, 19, 18, 17}},
      {"legendary 60", Item(WEAPON_TYPE::Sword, 3), 60, {60, 60, 57, 54, 51, 48, 45, 42, 39, 37}},
      {"legendary 1", Item(WEAPON_TYPE::Axe, 3), 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"shield 0 becomes 1", Item(WEAPON_TYPE::Shield, 2), 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"rare sword 30", Item(WEAPON_TYPE::Sword, 2), 30, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
      {"common knife 0", Item(WEAPON_TYPE::Knife, 1), 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Levels got;
    for (int level = 0; level <= 9; ++level)
      got.push_back(ItemSettings::GetStaminaCostForLevel(c.item, level, c.base));
    EXPECT_EQ(got, c.levels);
  }
  EXPECT_TRUE(ItemSettings::IsStaminaUpgradable(Item(WEAPON_TYPE::Shield, 1)));
  EXPECT_TRUE(ItemSettings::IsStaminaUpgradable(Item(WEAPON_TYPE::Sword, 3)));
  EXPECT_FALSE(ItemSettings::IsStaminaUpgradable(Item(WEAPON_TYPE::Sword, 2)));
}

// The special ability is set first and alone, so that adding the attack is what changes the
// answer.
TEST(ItemSettingsProperties, UpgradableNeedsModifiersOrAnAttackAndUISpriteFallsBack) {
  ItemSettings item;
  item.specialAbilityBlueprint = std::make_shared<BlueprintSettings>();
  EXPECT_FALSE(item.IsUpgradable()) << "a special ability alone does not make an item upgradable";
  item.attackBlueprint = std::make_shared<BlueprintSettings>();
  EXPECT_TRUE(item.IsUpgradable());
  ItemSettings modified;
  modified.statModifiers.push_back({STAT::HP, 5});
  EXPECT_TRUE(modified.IsUpgradable());

  // With no separate UI sprite the normal one is used; once it is set, it takes precedence.
  item.sprite = "item_main_weapon_1";
  EXPECT_EQ(item.UISprite(), "item_main_weapon_1");
  item.uiSprite = "icon_main_weapon_1";
  EXPECT_EQ(item.UISprite(), "icon_main_weapon_1");
  EXPECT_EQ(ItemSettings().ItemName(), "unsetName");
  EXPECT_EQ(ItemSettings().Description(), "Description Unset");
}

// 3661 seconds split into one hour, one minute and one second. Hours are not wrapped into days, so
// 360000 gives 100 hours with three digits, and a negative time is shown as zero.
TEST(FormatTimeLimit, PadsEachPartToTwoDigitsAndLeavesHoursOpen) {
  struct Case {
    std::int32_t seconds;
    const char* text;
  };
  const Case cases[] = {{0, "00:00:00"},       {59, "00:00:59"},    {3599, "00:59:59"},
                        {3661, "01:01:01"},    {86399, "23:59:59"}, {36000, "10:00:00"},
                        {360000, "100:00:00"}, {600, "00:10:00"},   {-5, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ChallengeSettings::FormatTimeLimit(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace Vellgard
