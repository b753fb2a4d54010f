/*
 * Runs a table of outfits through ChallengeManager::IsConditionMet and checks both its verdict and
 * the list of equipment changes it hands back. A row holds the condition, the gear worn and the
 * expected result, and one parameterized test evaluates them. The whole list is compared, so a
 * wrong order, a wrong item id or an extra entry fails the row just as a wrong verdict does.
 */
#include "game/network/game_server/challenge_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vellgard {
namespace {

using Actions = std::vector<ChallengeActionNeeded>;
constexpr auto Equip = CHALLENGE_ACTION::MustEquip;
constexpr auto Unequip = CHALLENGE_ACTION::MustUnequip;

// Leaves the fourth member empty, as it is in the entries the rows expect.
ChallengeActionNeeded Need(CHALLENGE_ACTION action, ITEM_TYPE category, std::int32_t id) {
  return {action, category, id, std::nullopt};
}

// Amulet and shoulders default to 0 so that rows which don't test them can stop after the four
// main slots.
InventoryDbEntry Gear(std::int32_t helmet, std::int32_t torso, std::int32_t mainWeapon, std::int32_t offHand,
                      std::int32_t amulet = 0, std::int32_t shoulders = 0) {
  InventoryDbEntry gear;
  gear.Helmet = helmet;
  gear.Torso = torso;
  gear.MainWeapon = mainWeapon;
  gear.OffHandWeapon = offHand;
  gear.Amulet = amulet;
  gear.Shoulders = shoulders;
  return gear;
}

struct ConditionCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
  // just letters, digits or underscores.
  const char* name;
  CHALLENGE_CONDITION condition;
  InventoryDbEntry gear;
  bool met;
  Actions actions;
};

class ChallengeConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ChallengeConditions, ReportTheChangesStillNeededInCheckOrder) {
  const ConditionCase& c = GetParam();
  // No row expects a beard entry, so a leftover one shows up even where the expected list is
  // empty.
  Actions actions = {{Equip, ITEM_TYPE::BEARD, 99, std::nullopt}};  // replaced, not appended to
  EXPECT_EQ(ChallengeManager::IsConditionMet(c.gear, c.condition, actions), c.met);
  EXPECT_EQ(actions, c.actions);
}

// NakedEverythingWrong pins the full order: amulet, helmet, shoulders, torso. NakedMet carries
// weapons 12 and 4 and still passes, so weapons don't count for that condition. An occupied off
// hand is answered differently by condition: Stone and BrokenSword ask to unequip the item worn,
// while BrokenShield asks to equip item 0. The value 42 is cast in to show that an unknown
// condition counts as met.
INSTANTIATE_TEST_SUITE_P(
    Table, ChallengeConditions,
    ::testing::Values(
        ConditionCase{"NakedHelmetAndWrongTorso",
                      CHALLENGE_CONDITION::Naked,
                      Gear(5, 7, 0, 0),
                      false,
                      {Need(Unequip, ITEM_TYPE::HELMET, 5), Need(Equip, ITEM_TYPE::TORSO, 3)}},
        ConditionCase{"NakedEverythingWrong",
                      CHALLENGE_CONDITION::Naked,
                      Gear(5, 0, 0, 0, 2, 4),
                      false,
                      {Need(Unequip, ITEM_TYPE::AMULET, 2), Need(Unequip, ITEM_TYPE::HELMET, 5),
                       Need(Unequip, ITEM_TYPE::SHOULDERS, 4), Need(Equip, ITEM_TYPE::TORSO, 3)}},
        ConditionCase{"NakedMet", CHALLENGE_CONDITION::Naked, Gear(0, 3, 12, 4), true, {}},
        ConditionCase{"StoneMet", CHALLENGE_CONDITION::Stone, Gear(0, 0, 29, 0), true, {}},
        ConditionCase{
            "StoneBothWrong",
            CHALLENGE_CONDITION::Stone,
            Gear(0, 0, 12, 4),
            false,
            {Need(Equip, ITEM_TYPE::MAIN_WEAPON, 29), Need(Unequip, ITEM_TYPE::OFF_HAND_WEAPON, 4)}},
        ConditionCase{"BrokenSwordOffHand",
                      CHALLENGE_CONDITION::BrokenSword,
                      Gear(0, 0, 30, 2),
                      false,
                      {Need(Unequip, ITEM_TYPE::OFF_HAND_WEAPON, 2)}},
        ConditionCase{"BrokenShieldOccupiedOffHand",
                      CHALLENGE_CONDITION::BrokenShield,
                      Gear(0, 0, 11, 2),
                      false,
                      {Need(Equip, ITEM_TYPE::OFF_HAND_WEAPON, 0)}},
        ConditionCase{"StickWrongWeapon",
                      CHALLENGE_CONDITION::Stick,
                      Gear(0, 0, 40, 0),
                      false,
                      {Need(Equip, ITEM_TYPE::MAIN_WEAPON, 16)}},
        ConditionCase{"NoobSwordMet", CHALLENGE_CONDITION::NoobSword, Gear(9, 9, 40, 0), true, {}},
        ConditionCase{"AxeWrongWeapon",
                      CHALLENGE_CONDITION::Axe,
                      Gear(0, 0, 0, 0),
                      false,
                      {Need(Equip, ITEM_TYPE::MAIN_WEAPON, 6)}},
        ConditionCase{"NoneAlwaysMet", CHALLENGE_CONDITION::None, Gear(5, 7, 1, 1), true, {}},
        ConditionCase{"UnknownValueMet", static_cast<CHALLENGE_CONDITION>(42), Gear(5, 7, 1, 1), true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vellgard
