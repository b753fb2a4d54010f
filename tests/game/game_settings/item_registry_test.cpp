/*
 * Checks how items and blueprints are joined into one catalogue, and how that catalogue is
 * queried. Stepping the engine loads the blueprint list and then lets the item registry wrap each
 * setting in a complete item that carries its compiled blueprints. Lookups by category and id, by
 * slot and by weapon type read that result, and the captured log shows the misses. Upgrade prices,
 * the rule for taking items off and the price fields of a single item are tested without loading
 * anything.
 */
#include "game/game_settings/item_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/game_settings/blueprint_importer.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/i_item_catalogue.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

std::shared_ptr<BlueprintSettings> Blueprint(std::int32_t id) {
  auto b = std::make_shared<BlueprintSettings>();
  b->id = id;
  b->name = "bp" + std::to_string(id);
  return b;
}

// Either blueprint may be null: a weapon can have an attack, a special ability, both or neither.
std::shared_ptr<ItemSettings> Weapon(std::int32_t id, WEAPON_TYPE type, WEAPON_SUB_TYPE sub,
                                     std::int32_t rarity,
                                     std::shared_ptr<const BlueprintSettings> attack = nullptr,
                                     std::shared_ptr<const BlueprintSettings> special = nullptr) {
  auto item = std::make_shared<ItemSettings>();
  item->category = ITEM_TYPE::MAIN_WEAPON;
  item->id = id;
  item->weaponType = type;
  item->weaponSubCategory = sub;
  item->rarity = rarity;
  item->attackBlueprint = std::move(attack);
  item->specialAbilityBlueprint = std::move(special);
  return item;
}

// A small catalogue: blueprints 1 (sword), 3 (shield), 4 and 5 (axe); weapons 40 and 3 share
// the sword blueprint; 9 names a blueprint that was never compiled.
class ItemRegistryTest : public ::testing::Test {
 protected:
  // Registry and engine are members and exist before this body runs. The lists are only assigned
  // here, and nothing is loaded until a test steps the world, which lets a test change them first.
  ItemRegistryTest() {
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
    auto blueprints = std::make_shared<BlueprintListSettings>();
    blueprints->Items = {Blueprint(1), Blueprint(3), Blueprint(4), Blueprint(5)};
    engine::GameObject::Create("importer").AddComponent<BlueprintImporter>().list = blueprints;

    auto weapons = std::make_shared<ItemListSettings>();
    // The ids are deliberately out of numeric order, so a list sorted by id can be told from one
    // in load order. The last weapon has rarity 0 and no blueprint.
    weapons->Items = {
        Weapon(40, WEAPON_TYPE::Sword, WEAPON_SUB_TYPE::ONE_HANDED, 1, blueprints->Items[0]),
        Weapon(3, WEAPON_TYPE::Sword, WEAPON_SUB_TYPE::TWO_HANDED, 2, blueprints->Items[0]),
        Weapon(11, WEAPON_TYPE::Shield, WEAPON_SUB_TYPE::SHIELD, 1, nullptr, blueprints->Items[1]),
        Weapon(5, WEAPON_TYPE::Axe, WEAPON_SUB_TYPE::TWO_HANDED, 2, blueprints->Items[2],
               blueprints->Items[3]),
        Weapon(9, WEAPON_TYPE::Sword, WEAPON_SUB_TYPE::ONE_HANDED, 1, Blueprint(99)),
        Weapon(60, WEAPON_TYPE::Sword, WEAPON_SUB_TYPE::ONE_HANDED, 0),
    };
    // A second list with another category, so loading has to go through more than one list.
    auto hair = std::make_shared<ItemListSettings>();
    auto bald = std::make_shared<ItemSettings>();
    bald->category = ITEM_TYPE::HAIR;
    bald->id = 16;
    bald->rarity = 1;
    hair->Items = {bald};
    auto all = std::make_shared<AllItemSettings>();
    all->Items = {weapons, hair};
    registry.allItemList = all;
  }
  ~ItemRegistryTest() override {
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
  }

  static std::vector<std::int32_t> Ids(const ItemRegistry::ItemList& list) {
    std::vector<std::int32_t> ids;
    for (const auto& item : list) ids.push_back(item->ID);
    return ids;
  }

  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
  // Members are initialised in the order they are declared, so this has to stay below the engine
  // for the object to be created while the engine exists.
  ItemRegistry& registry = engine::GameObject::Create("items").AddComponent<ItemRegistry>();
};

TEST_F(ItemRegistryTest, LooksUpBeforeAndAfterLoading) {
  EXPECT_FALSE(registry.GetItem(ITEM_TYPE::MAIN_WEAPON, 40));
  EXPECT_TRUE(log.Has("ItemRegistry not loaded yet!"));
  // The counter is static, so a handler that stays subscribed after the test still has a living
  // variable to write to. Comparing with the earlier value keeps the check right when the test is
  // repeated in one process.
  static int raised = 0;
  const int before = raised;
  [[maybe_unused]] auto subscription = ItemRegistry::OnItemRegistryLoaded.Add([] { ++raised; });
  world.Step(1.0 / 30);
  EXPECT_TRUE(ItemRegistry::IsLoaded());
  EXPECT_EQ(raised, before + 1);

  // Off-hand weapons have no entries of their own: the lookup is turned into one for main weapons,
  // and both calls return the same object.
  auto offHand = registry.GetItem(ITEM_TYPE::OFF_HAND_WEAPON, 11);
  ASSERT_TRUE(offHand);
  EXPECT_EQ(offHand->Category, ITEM_TYPE::MAIN_WEAPON);
  EXPECT_EQ(offHand, registry.GetItem(ITEM_TYPE::MAIN_WEAPON, 11));
  EXPECT_TRUE(registry.GetItem(ITEM_TYPE::MAIN_WEAPON, 60)) << "rarity 0 is in the catalogue";

  EXPECT_FALSE(registry.GetItem(ITEM_TYPE::OFF_HAND_WEAPON, 77));
  // The message names the category that was really searched, so a miss in the off hand is reported
  // as MAIN_WEAPON.
  EXPECT_TRUE(log.Has("Item settings missing for MAIN_WEAPON: 77"));
  EXPECT_FALSE(registry.GetItem(ITEM_TYPE::AMULET, 1));
  EXPECT_TRUE(log.Has("Item settings missing for AMULET: 1"));
}

// The attack blueprint comes first with input action 1 and the special ability second with 2.
// Weapon 5 thus gets blueprint 4 at index 0 and blueprint 5 at index 1, and both its id and its
// two-handedness are copied into the attached entry.
TEST_F(ItemRegistryTest, AttachesAttackThenSpecialAndReportsAMissingBlueprint) {
  world.Step(1.0 / 30);
  auto axe = registry.GetItem(ITEM_TYPE::MAIN_WEAPON, 5);
  ASSERT_EQ(axe->Blueprints.size(), 2U);
  EXPECT_EQ(axe->Blueprints[0].Blueprint->BlueprintID(), 4);
  EXPECT_EQ(axe->Blueprints[0].InputAction, 1);
  EXPECT_EQ(axe->Blueprints[1].InputAction, 2);
  EXPECT_TRUE(axe->Blueprints[1].TwoHandedWeapon);
  EXPECT_EQ(axe->Blueprints[1].ItemID, 5);
  EXPECT_FALSE(registry.GetItem(ITEM_TYPE::MAIN_WEAPON, 40)->Blueprints[0].TwoHandedWeapon);

  // A blueprint that cannot be found is logged and left out, but the weapon itself stays in the
  // catalogue.
  EXPECT_TRUE(registry.GetItem(ITEM_TYPE::MAIN_WEAPON, 9)->Blueprints.empty());
  EXPECT_TRUE(log.Has("Blueprint not found"));

  // Weapons 40 and 3 both carry blueprint 1. The answer is 40 because it was loaded first,
  // although 3 is the lower id.
  EXPECT_EQ(registry.FindWeaponForBlueprint(1)->id, 40) << "the first item that carries it";
  EXPECT_EQ(registry.FindWeaponForBlueprint(5)->id, 5);
  // No blueprint 2 was compiled and no weapon carries it, so the search ends with null.
  EXPECT_FALSE(registry.FindWeaponForBlueprint(2));
}

// Weapon 60 has rarity 0 and is missing from the lists, though GetItem still finds it. Both weapon
// slots draw on the same entries, so their full lists are equal.
TEST_F(ItemRegistryTest, SlotListsKeepLoadOrderAndLeaveOutRarityZero) {
  world.Step(1.0 / 30);
  EXPECT_EQ(Ids(registry.GetItemsForEquipmentSlot(ITEM_TYPE::MAIN_WEAPON)),
            (std::vector<std::int32_t>{40, 3, 11, 5, 9}));
  EXPECT_EQ(Ids(registry.GetItemsForEquipmentSlot(ITEM_TYPE::OFF_HAND_WEAPON)),
            (std::vector<std::int32_t>{40, 3, 11, 5, 9}));
  EXPECT_EQ(Ids(registry.GetItemsForWeaponType(WEAPON_TYPE::Sword, ITEM_TYPE::MAIN_WEAPON)),
            (std::vector<std::int32_t>{40, 3, 9}));
  // Asking by type for the off hand also drops two-handed weapons, which removes 3. The slot list
  // above does not filter them, so it still has 3 and 5.
  EXPECT_EQ(Ids(registry.GetItemsForWeaponType(WEAPON_TYPE::Sword, ITEM_TYPE::OFF_HAND_WEAPON)),
            (std::vector<std::int32_t>{40, 9}));
  EXPECT_TRUE(registry.GetItemsForEquipmentSlot(ITEM_TYPE::HELMET).empty());
  EXPECT_TRUE(log.Has("Equipment slot HELMETnot found!"));
}

// Category and id together form the key. The second 40 is an axe in a separate list, and it still
// clashes with the sword because both are main weapons.
TEST_F(ItemRegistryTest, ARepeatedIdStopsLoading) {
  // The copy gets the extra list, so the object built by the fixture keeps its own two.
  auto all = std::make_shared<AllItemSettings>(*registry.allItemList);
  auto list = std::make_shared<ItemListSettings>();
  list->Items = {Weapon(40, WEAPON_TYPE::Axe, WEAPON_SUB_TYPE::ONE_HANDED, 1)};
  all->Items.push_back(list);
  registry.allItemList = all;
  world.Step(1.0 / 30);
  EXPECT_FALSE(ItemRegistry::IsLoaded());
  EXPECT_TRUE(log.Has("Item MAIN_WEAPON 40 is defined twice"));
}

TEST_F(ItemRegistryTest, TheCatalogueAnswersTheAccountsLookups) {
  world.Step(1.0 / 30);
  // Asks through the catalogue interface for an item that does not exist; the registry's own
  // message shows that the call reached it.
  ItemCatalogue::Get().LookUp(ITEM_TYPE::BEARD, 3);
  EXPECT_TRUE(log.Has("Item settings missing for BEARD: 3"));
}

TEST(ItemRegistryTables, UpgradePricesByRarityAndLevel) {
  vellgard_test::LogLines log;
  struct Case {
    std::int32_t rarity, level, cards, coins;
    bool logged;
  };
  // Rarity 1 at level 9 and rarity 2 at level 12 are past the last upgrade, which gives -1
  // quietly. A rarity of 0 or 4, or a level of 0, is invalid and gives -1 with a log line.
  const Case cases[] = {
      {3, 1, 1, 150, false},      {1, 8, 1000, 25000, false}, {2, 8, 750, 250000, false},
      {3, 8, 100, 250000, false}, {1, 9, -1, -1, false},      {2, 12, -1, -1, false},
      {4, 2, -1, -1, true},       {1, 0, -1, -1, true},       {0, 3, -1, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rarity << "/" << c.level);
    log.Clear();
    EXPECT_EQ(ItemRegistry::GetCardsNeededForUpgrade(c.rarity, c.level), c.cards);
    EXPECT_EQ(ItemRegistry::GetCoinsNeededForUpgrade(c.rarity, c.level), c.coins);
    // Both price functions log the same text once for invalid input, so the count is 2. The log is
    // cleared for each case to keep earlier lines out of it.
    EXPECT_EQ(log.Count("Invalid card: " + std::to_string(c.rarity) + " - level: " + std::to_string(c.level)),
              c.logged ? 2 : 0);
  }
}

// Category and id both matter: weapon 40 must stay in the main hand but may leave the off hand,
// and torso 4 must stay on while 5 may go.
TEST(ItemRegistryTables, WhatMayBeTakenOff) {
  struct Case {
    ITEM_TYPE category;
    std::int32_t id;
    bool unequipable;
  };
  const Case cases[] = {{ITEM_TYPE::HAIR, 3, false},
                        {ITEM_TYPE::BEARD, 5, false},
                        {ITEM_TYPE::TORSO, 4, false},
                        {ITEM_TYPE::TORSO, 5, true},
                        {ITEM_TYPE::MAIN_WEAPON, 40, false},
                        {ITEM_TYPE::MAIN_WEAPON, 1, true},
                        {ITEM_TYPE::OFF_HAND_WEAPON, 11, true},
                        {ITEM_TYPE::OFF_HAND_WEAPON, 40, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemRegistry::IsUnequipabble(c.category, c.id), c.unequipable)
        << static_cast<int>(c.category) << " " << c.id;
  }
}

// A requirement of the same kind replaces the earlier price, so the coin price is 800 and not 500
// or 1300.
TEST(CompleteItemTest, RequirementsSetPricesAndTheLaterOfAKindWins) {
  auto settings = std::make_shared<ItemSettings>();
  settings->requirements = {
      {REQUIREMENT::Coins, 500}, {REQUIREMENT::Gems, 20}, {REQUIREMENT::Kills, 7}, {REQUIREMENT::Coins, 800}};
  const CompleteItem item(ITEM_TYPE::HELMET, 2, settings, {});
  EXPECT_EQ(item.CoinsNeeded, 800);
  EXPECT_EQ(item.RunesNeeded, 20);
  EXPECT_EQ(item.KillsNeeded, 7);
  EXPECT_FALSE(item.UnlockNeeded);
  // The value adds up every requirement, even a replaced one, with coins counted twenty times:
  // 10000 + 20 + 9 + 16000 = 26029.
  EXPECT_EQ(item.GetItemValue(), 500 * 20 + 20 + 9 + 800 * 20);
}

}  // namespace
}  // namespace Vellgard
