/*
 * Checks what equipping items does to a player: which blueprints its inputs are bound to, how held
 * weapons are turned, and what the items add to the stats. Tests describe items as short specs,
 * build catalogue entries from them and enable these on an inventory wired to a player rig and a
 * replicated state. The rig is a template over the controller type, because the controller
 * supplies the upgrade level that scales the bonuses.
 */
#include "game/player/player_active_inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "support/fake_player_parts.h"
#include "support/log_lines.h"
#include "support/player_state_changes.h"

namespace Vellgard {
namespace {

using vellgard_test::MakeBlueprint;

struct ItemSpec {
  ITEM_TYPE category;
  std::int32_t id;
  // The tests fill specs by position, so the order of these fields matters and a trailing one may
  // be left out.
  WEAPON_SUB_TYPE sub = WEAPON_SUB_TYPE::ONE_HANDED;
  std::vector<std::int32_t> blueprintInputs = {};
  std::vector<StatModifier> modifiers = {};
  SPECIAL_ITEM_ABILITY ability = SPECIAL_ITEM_ABILITY::None;
};

// A catalogue entry with one blueprint per input action listed; blueprint ids are id * 10 + input.
std::shared_ptr<const CompleteItem> Item(const ItemSpec& spec) {
  auto settings = std::make_shared<ItemSettings>();
  settings->category = spec.category;
  settings->id = spec.id;
  settings->weaponSubCategory = spec.sub;
  settings->statModifiers = spec.modifiers;
  settings->specialItemAbility = spec.ability;
  std::vector<BlueprintWithInputAction> blueprints;
  // Item 40 with inputs 1 and 2 gets blueprints 401 and 402, so the id found in a binding tells
  // both the item and the input it came from.
  for (std::int32_t input : spec.blueprintInputs) {
    blueprints.emplace_back(MakeBlueprint(spec.id * 10 + input, {}), input,
                            spec.sub == WEAPON_SUB_TYPE::TWO_HANDED, spec.id);
  }
  return std::make_shared<CompleteItem>(spec.category, spec.id, settings, std::move(blueprints));
}

class Leveled final : public PlayerController {
 public:
  // The plain controller yields level 1 in the bonus test, so a fixed 3 makes the two levels
  // distinguishable.
  std::int32_t GetItemUpgradeLevel(ITEM_TYPE, std::int32_t) override { return 3; }
};

template <class Controller>
class InventoryOf {
 public:
  // The weapon transforms must be in place before an item is enabled, since equipping a weapon
  // turns them. The inventory also gets its references, state and controller here, so a test can
  // call EnableItem straight away.
  InventoryOf() {
    engine::GameObject& weapon = engine::GameObject::Create("Weapon", &player.SimulationRoot());
    engine::GameObject& offhand = engine::GameObject::Create("Offhand", &player.SimulationRoot());
    player.references.weaponSimulationTransform = &weapon.transform();
    player.references.offhandWeaponSimulationTransform = &offhand.transform();
    inventory.playerReferences = &player.references;
    inventory.Attach(changes.state);
    inventory.Set(player.controller);
  }
  // The input action names of the bound blueprint ids, 0 for none.
  std::int32_t Bound(INPUT_ACTION action) {
    // An input without a binding gives null, which becomes 0 so that the case table can state it
    // as a number.
    const auto* bound = inventory.GetCurrentBlueprint(action, 0);
    return bound != nullptr ? bound->Blueprint->BlueprintID() : 0;
  }

  vellgard_test::StateChanges changes;
  vellgard_test::PlayerRig<Controller> player;
  // Declared after player, whose root it is added to. The type of player depends on Controller, so
  // the call needs the template keyword to parse.
  PlayerActiveInventory& inventory = player.root.template AddComponent<PlayerActiveInventory>();
};

class InventoryTest : public ::testing::Test {
 protected:
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  vellgard_test::LogLines log;
};

TEST_F(InventoryTest, WeaponBindings) {
  struct Case {
    const char* name;
    std::vector<ItemSpec> equipped;
    std::int32_t attack, special;
    std::vector<const char*> errors;
  };
  // After the equipped items come the blueprint ids expected for Attack and SpecialAbility, then
  // the log lines. The first row lists input 2 as well, yet 402 stays unbound because the weapon
  // is one-handed. The row of weapon 42 binds nothing at all: its only blueprint is for
  // SpecialAbility.
  const std::vector<Case> cases = {
      {"one-handed binds only Attack",
       {{ITEM_TYPE::MAIN_WEAPON, 40, WEAPON_SUB_TYPE::ONE_HANDED, {1, 2}}},
       401,
       0,
       {"Action SpecialAbility is not present in active blueprints (Attack)"}},
      {"two-handed binds both from itself",
       {{ITEM_TYPE::MAIN_WEAPON, 41, WEAPON_SUB_TYPE::TWO_HANDED, {1, 2}}},
       411,
       412,
       {}},
      {"off-hand binds SpecialAbility",
       {{ITEM_TYPE::MAIN_WEAPON, 40, WEAPON_SUB_TYPE::ONE_HANDED, {1}},
        {ITEM_TYPE::OFF_HAND_WEAPON, 11, WEAPON_SUB_TYPE::SHIELD, {2}}},
       401,
       112,
       {}},
      {"main weapon without Attack blueprint",
       {{ITEM_TYPE::MAIN_WEAPON, 42, WEAPON_SUB_TYPE::ONE_HANDED, {2}}},
       0,
       0,
       {"MainInputAction not set for main weapon MAIN_WEAPON: 42"}},
      {"two-handed without a second blueprint",
       {{ITEM_TYPE::MAIN_WEAPON, 43, WEAPON_SUB_TYPE::TWO_HANDED, {1}}},
       431,
       0,
       {"OffInputAction not set for main two handed weapon MAIN_WEAPON: 43"}},
      {"off-hand without SpecialAbility blueprint",
       {{ITEM_TYPE::OFF_HAND_WEAPON, 12, WEAPON_SUB_TYPE::SHIELD, {1}}},
       0,
       0,
       {"OffInputAction not set for offhand weapon OFF_HAND_WEAPON: 12"}},
  };
  for (const Case& c : cases) {
    // A fresh log and a fresh rig per case, so neither a message nor a binding of the previous row
    // can satisfy this one.
    log.Clear();
    InventoryOf<PlayerController> rig;
    for (const ItemSpec& spec : c.equipped) rig.inventory.EnableItem(spec.category, Item(spec));
    EXPECT_EQ(rig.Bound(INPUT_ACTION::Attack), c.attack) << c.name;
    EXPECT_EQ(rig.Bound(INPUT_ACTION::SpecialAbility), c.special) << c.name;
    for (const char* error : c.errors) EXPECT_TRUE(log.Has(error)) << c.name << ": " << error;
  }
}

TEST_F(InventoryTest, HeldWeaponsRestAtTheirAngles) {
  InventoryOf<PlayerController> rig;
  rig.inventory.EnableItem(ITEM_TYPE::MAIN_WEAPON,
                           Item({ITEM_TYPE::MAIN_WEAPON, 40, WEAPON_SUB_TYPE::ONE_HANDED, {1}}));
  // An off-hand spear turns even though its blueprint check then fails.
  rig.inventory.EnableItem(ITEM_TYPE::OFF_HAND_WEAPON,
                           Item({ITEM_TYPE::OFF_HAND_WEAPON, 13, WEAPON_SUB_TYPE::SPEAR, {1}}));
  // 315 degrees is the same rotation as -45.
  EXPECT_NEAR(rig.player.references.WeaponSimulationTransform()->localEulerAngles().z, 315.0F, 1e-3);
  EXPECT_NEAR(rig.player.references.OffhandWeaponSimulationTransform()->localEulerAngles().z, 115.0F, 1e-3);
  // The spear has a blueprint for input 1 only, so the check for SpecialAbility fails. The slot
  // was empty before, hence null.
  EXPECT_EQ(rig.inventory.ItemIn(ITEM_TYPE::OFF_HAND_WEAPON), nullptr)
      << "the failed slot keeps its previous item";
}

TEST_F(InventoryTest, BonusesSumTheItemsAtTheirUpgradeLevels) {
  // The amulet and the helmet of id 0 carry the same modifiers, so counting the helmet too would
  // change all three sums below.
  const std::vector<StatModifier> modifiers = {{STAT::Speed, 10}, {STAT::HP, 20}, {STAT::DMG, 4}};
  const ItemSpec amulet{
      ITEM_TYPE::AMULET, 3, WEAPON_SUB_TYPE::Unset, {}, modifiers, SPECIAL_ITEM_ABILITY::Bleeding};
  const ItemSpec nothing{ITEM_TYPE::HELMET,           0, WEAPON_SUB_TYPE::Unset, {}, modifiers,
                         SPECIAL_ITEM_ABILITY::Poison};

  InventoryOf<PlayerController> remote;
  remote.inventory.EnableItem(ITEM_TYPE::AMULET, Item(amulet));
  remote.inventory.EnableItem(ITEM_TYPE::HELMET, Item(nothing));
  EXPECT_EQ(remote.inventory.SpeedBonus(), ItemSettings::GetModifierForLevel(1, 10));
  EXPECT_EQ(remote.inventory.StatBonuses().HP, ItemSettings::GetModifierForLevel(1, 20));
  EXPECT_EQ(remote.inventory.DMGBonus(), ItemSettings::GetModifierForLevel(1, 4));
  EXPECT_TRUE(remote.inventory.IsSpecialAbilityActive(SPECIAL_ITEM_ABILITY::Bleeding));
  EXPECT_FALSE(remote.inventory.IsSpecialAbilityActive(SPECIAL_ITEM_ABILITY::Poison))
      << "an item of id 0 adds nothing";

  InventoryOf<Leveled> local;
  local.inventory.EnableItem(ITEM_TYPE::AMULET, Item(amulet));
  // Enabling the same amulet twice would double the bonus if the old item's share were not
  // dropped.
  local.inventory.EnableItem(ITEM_TYPE::AMULET, Item(amulet));
  EXPECT_EQ(local.inventory.SpeedBonus(), ItemSettings::GetModifierForLevel(3, 10))
      << "a replaced slot counts once";
  // Guards the check above: if both levels gave the same bonus, it could not tell that level 3 was
  // used.
  EXPECT_NE(ItemSettings::GetModifierForLevel(3, 10), ItemSettings::GetModifierForLevel(1, 10));
}

TEST_F(InventoryTest, SlotChangesFromTheStateAnnounceFoundItemsOnly) {
  InventoryOf<PlayerController> rig;
  std::vector<std::pair<ITEM_TYPE, std::int32_t>> announced;
  auto sub = rig.inventory.OnPlayerInventoryChanged.Add(
      [&](ITEM_TYPE category, std::int32_t id) { announced.emplace_back(category, id); });
  // The setter writes the value and Raise then reports the change, as a state update would. No
  // item 99 is registered, so the lookup fails and the listener must hear nothing.
  rig.changes.state.Inventory().SetMainWeapon(99);
  rig.changes.Raise("Inventory.MainWeapon");
  EXPECT_TRUE(log.Has("Item MAIN_WEAPON 99 not found!"));
  EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace Vellgard
