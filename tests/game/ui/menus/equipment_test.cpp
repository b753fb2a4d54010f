/*
 * Exercises the equipment screen through MenuFixture: listing and sorting cards, equipping,
 * unequipping, upgrading, stat totals and the item detail. Many tests follow one path: a call or a
 * button press puts an encrypted InventoryChangePacket in the root connection's sent list, Answer
 * supplies the server's reply, and then the document, slots, texts and toast are compared. The
 * successful replies used here have no body, so the changes in the document come from the client
 * applying its own request. The two plain TESTs need no world, as they call static functions only.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/network/root_master_server/inventory_change_packet.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/ui/confirmation_pop_up.h"
#include "game/ui/loading_manager.h"
#include "game/ui/text_manager.h"
#include "menu_fixture.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using Tessel::Networking::ResponseStatus;
using test::MenuFixture;

// The accessors look the widgets up on each call and keep nothing, so a test sees the state as it
// is after a reply. Sent needs a request with that index to have gone out already.
class EquipmentTest : public testing::Test {
 protected:
  MenuFixture world;
  InventoryUI& inventory() { return *world.menu.equipment.inventory; }
  ItemDetail& detail() { return *world.menu.equipment.itemDetail; }
  std::string Toast() const { return TextManager::Instance()->text->text(); }
  InventoryChangePacket Sent(std::size_t i) { return world.root->Decrypted<InventoryChangePacket>(i); }
  // Reads the cards in the order of their transforms, which is the order of the list. Inactive
  // children are left out, since cards are kept for reuse and a spare one is not part of the
  // current list.
  std::vector<std::int32_t> ListedIds() {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < inventory().itemsTransform->transform().childCount(); ++i) {
      const auto& child = inventory().itemsTransform->transform().GetChild(i).gameObject();
      if (child.activeSelf()) ids.push_back(child.GetComponent<InventoryItemUI>()->Data->ID);
    }
    return ids;
  }
};

// Builds a helmet without putting it in the catalogue, so that a test can pick rarity, order and
// date freely. An empty showUntil means no time limit, and the item has no blueprints.
std::shared_ptr<const CompleteItem> Listed(std::int32_t id, std::int32_t rarity, std::int32_t order,
                                           std::string showUntil = {}) {
  auto settings = std::make_shared<ItemSettings>();
  settings->category = ITEM_TYPE::HELMET;
  settings->id = id;
  settings->rarity = rarity;
  settings->order = order;
  settings->showUntil = std::move(showUntil);
  return std::make_shared<CompleteItem>(ITEM_TYPE::HELMET, id, settings,
                                        std::vector<BlueprintWithInputAction>{});
}

TEST_F(EquipmentTest, CardsSortByDateNewnessRarityAndOrderKeepingTies) {
  world.LogIn();
  // Marks helmet 6 as new, which lifts it above the other undated cards despite its rarity of 3
  // and order of 9.
  world.account->AddItemNotification(ITEM_TYPE::HELMET, 6);
  std::vector<std::shared_ptr<const CompleteItem>> items = {
      Listed(1, 2, 0), Listed(2, 1, 5), Listed(3, 1, 1), Listed(4, 3, 0, "2030-01-01T00:00:00.0000000Z"),
      Listed(5, 1, 1), Listed(6, 3, 9)};
  InventoryUI::SortItems(ITEM_TYPE::HELMET, items);
  std::vector<std::int32_t> ids;
  for (const auto& item : items) ids.push_back(item->ID);
  // Item 4 leads by its date, then 6 as new. The rest go by rising rarity and then order: 3 and 5
  // tie at rarity 1, order 1 and keep their input order, 2 follows with order 5, and 1 comes last
  // with rarity 2.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 6, 3, 5, 2, 1}));
}

TEST_F(EquipmentTest, ATimeLimitedItemStaysListedOnlyForItsOwnerAfterItsDate) {
  using Tessel::Utils::DateTime;
  using Tessel::Utils::DateTimeKind;
  world.LogIn(MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::HELMET, 7)}));
  // The two times lie an hour before and a second after the date given to both items, so after it
  // only ownership tells 7 from 8.
  const auto before = DateTime(2026, 1, 14, 23, 0, 0, DateTimeKind::Utc);
  const auto after = DateTime(2026, 1, 15, 0, 0, 1, DateTimeKind::Utc);
  const auto owned = Listed(7, 1, 0, "2026-01-15T00:00:00.0000000Z");
  const auto notOwned = Listed(8, 1, 0, "2026-01-15T00:00:00.0000000Z");
  vellgard_test::LogLines log;
  EXPECT_TRUE(InventoryUI::IsListed(ITEM_TYPE::HELMET, *owned, after));
  EXPECT_TRUE(InventoryUI::IsListed(ITEM_TYPE::HELMET, *notOwned, before));
  EXPECT_FALSE(InventoryUI::IsListed(ITEM_TYPE::HELMET, *notOwned, after));
  EXPECT_TRUE(log.Has("as it expired: 1"));
  EXPECT_TRUE(InventoryUI::IsListed(ITEM_TYPE::HELMET, *Listed(9, 1, 0), after));
  // Dates are read in the round-trip form whatever the device's conventions.
  EXPECT_TRUE(InventoryUI::IsListed(ITEM_TYPE::HELMET, *Listed(9, 1, 0, "15/01/2026"), after));
  EXPECT_TRUE(log.Has("Unreadable show-until date"));
}

TEST_F(EquipmentTest, BothEquippedWeaponsLeadTheListTheLaterFirst) {
  world.LogIn();
  const auto ids = ListedIds();
  ASSERT_GE(ids.size(), 3u);
  // The default player holds 40 in the main hand and 11 in the off hand, and the off-hand weapon
  // comes first.
  EXPECT_EQ(ids[0], 11);
  EXPECT_EQ(ids[1], 40);
  // The off-hand weapon shows as equipped on the weapon list, only itself on the off-hand's.
  auto* first = inventory().ActiveItems()[0].Get();
  EXPECT_TRUE(first->IsEquipped());
  inventory().ShowItems(ITEM_TYPE::OFF_HAND_WEAPON);
  for (const auto& card : inventory().ActiveItems())
    EXPECT_EQ(card->IsEquipped(), card->Data->ID == 11) << card->Data->ID;
}

TEST_F(EquipmentTest, RebuildingTheListReusesItsCards) {
  world.LogIn();
  inventory().ShowItems(ITEM_TYPE::MAIN_WEAPON);
  const std::size_t weapons = inventory().ActiveItems().size();
  // The children are counted as well as the active cards: a rebuild that made new cards and only
  // hid the old ones would keep the first number but raise this one.
  const std::size_t children = inventory().itemsTransform->transform().childCount();
  inventory().ShowItems(ITEM_TYPE::HELMET);
  inventory().ShowItems(ITEM_TYPE::MAIN_WEAPON);
  EXPECT_EQ(inventory().ActiveItems().size(), weapons);
  EXPECT_EQ(inventory().itemsTransform->transform().childCount(), children);
  inventory().ShowWeapon(WEAPON_TYPE::Shield);
  for (const auto& card : inventory().ActiveItems())
    EXPECT_EQ(card->Data->ItemSettings->WeaponType(), WEAPON_TYPE::Shield);
}

TEST_F(EquipmentTest, ATwoHandedMainWeaponClearsTheOffHandEverywhere) {
  world.LogIn(MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 3)}));
  inventory().Show(true);
  inventory().EnableInventoryItemOnServer(ITEM_TYPE::MAIN_WEAPON, world.Item(ITEM_TYPE::MAIN_WEAPON, 3));
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.root->sent[0].opCode,
            static_cast<std::int16_t>(ServerProtocolCodes::ROOT_CLIENT_CHANGES_INVENTORY));
  // An equip for the main hand goes out as type 7, one for the off hand as type 8.
  EXPECT_EQ(Sent(0).ItemType, 7);
  EXPECT_EQ(Sent(0).ItemID, 3);
  EXPECT_EQ(LoadingManager::Instance()->text->text(), "Equipping");
  // The reply has no body, so the client itself stores weapon 3 and sets the off hand to 0. The
  // slot and the preview's off-hand sprite have to follow, or they would show a weapon the
  // document no longer has.
  world.root->Answer(0, ResponseStatus::Success, std::nullopt);
  EXPECT_FALSE(LoadingManager::Instance()->IsShown());
  EXPECT_EQ(world.Document().Inventory->MainWeapon, 3);
  EXPECT_EQ(world.Document().Inventory->OffHandWeapon, 0);
  EXPECT_EQ(inventory().ActiveSlot(ITEM_TYPE::OFF_HAND_WEAPON), nullptr);
  EXPECT_EQ(world.menu.preview->renderManager->OffHandRenderer()->sprite(), nullptr);
  EXPECT_EQ(Toast(), "Equipped");
  // Its special ability is the second damage.
  EXPECT_GT(inventory().OffHandDamage(), 0);
}

TEST_F(EquipmentTest, TheOffHandAChoiceReplacedNoLongerCountsInTheTotals) {
  world.LogIn();
  ASSERT_NE(inventory().ActiveSlot(ITEM_TYPE::OFF_HAND_WEAPON), nullptr);
  // Weapon 11 is already in the off hand. Moving it to the main hand has to empty the off hand, or
  // one weapon would count in both.
  inventory().EnableInventoryItemOnServer(ITEM_TYPE::MAIN_WEAPON, world.Item(ITEM_TYPE::MAIN_WEAPON, 11));
  world.root->Answer(0, ResponseStatus::Success, std::nullopt);
  EXPECT_EQ(world.Document().Inventory->OffHandWeapon, 0);
  EXPECT_EQ(inventory().ActiveSlot(ITEM_TYPE::OFF_HAND_WEAPON), nullptr);
  EXPECT_EQ(inventory().OffHandDamage(), 0);
  EXPECT_EQ(world.menu.equipment.stats->dmgOffText->text(), "0");
}

TEST_F(EquipmentTest, OffHandRulesRefuseBeforeAnythingIsSent) {
  auto player = MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 3)});
  player->Inventory->MainWeapon = 3;  // two-handed, with an off-hand still stored
  world.LogIn(player);
  vellgard_test::LogLines log;
  // Off-hand items come from the main-weapon catalogue, so the slot is passed separately from the
  // item. The two-handed 3 in the main hand is what refuses this one.
  inventory().EnableInventoryItemOnServer(ITEM_TYPE::OFF_HAND_WEAPON, world.Item(ITEM_TYPE::MAIN_WEAPON, 11));
  EXPECT_TRUE(world.root->sent.empty());
  EXPECT_EQ(Toast(), "Two hand weapon must be unequipped first!");
  EXPECT_TRUE(log.Has("Double weapon active, must be disabled first! MW: 3"));

  // With the one-handed 40 in the main hand the first rule no longer applies, but the second does:
  // the same weapon cannot be put in both hands.
  world.Document().Inventory->MainWeapon = 40;
  inventory().EnableInventoryItemOnServer(ITEM_TYPE::OFF_HAND_WEAPON, world.Item(ITEM_TYPE::MAIN_WEAPON, 40));
  EXPECT_TRUE(world.root->sent.empty());
  EXPECT_TRUE(log.Has("This weapon is already in use"));
}

TEST_F(EquipmentTest, UnequipSendsTheSlotsEmptyItemOrSaysItCannot) {
  auto player = MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::HELMET, 2)});
  player->Inventory->Helmet = 2;
  world.LogIn(player);
  struct Case {
    ITEM_TYPE slot;
    std::int32_t sentId;  // 0: nothing is sent
  };
  // The main hand falls back to weapon 40 and the torso to item 4. A helmet has no such empty
  // item, so the request is refused with a toast and nothing goes out.
  for (const Case& c :
       {Case{ITEM_TYPE::MAIN_WEAPON, 40}, Case{ITEM_TYPE::TORSO, 4}, Case{ITEM_TYPE::HELMET, 0}}) {
    // The requests stay unanswered and pile up in the list, so the count before the call is the
    // index of the new packet.
    const std::size_t before = world.root->sent.size();
    inventory().EquipEmpty(c.slot);
    if (c.sentId == 0) {
      EXPECT_EQ(world.root->sent.size(), before);
      EXPECT_EQ(Toast(), "Cannot unequip this item. Swap it with something else.");
    } else {
      ASSERT_EQ(world.root->sent.size(), before + 1);
      EXPECT_EQ(Sent(before).ItemID, c.sentId);
      EXPECT_EQ(Sent(before).ItemType, static_cast<std::int32_t>(c.slot));
    }
  }
}

TEST_F(EquipmentTest, ARefusedEquipShowsTheServersTextAndChangesNothing) {
  world.LogIn(MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::HELMET, 2)}));
  inventory().EnableInventoryItemOnServer(ITEM_TYPE::HELMET, world.Item(ITEM_TYPE::HELMET, 2));
  // The body of a refusal is plain text, shown in the popup as it stands. Helmet 2 must not be
  // left in the document, which keeps 0.
  world.root->Answer(0, ResponseStatus::Failed, std::vector<std::uint8_t>{'N', 'o'});
  EXPECT_TRUE(PopUpMessage::Instance()->IsVisible());
  EXPECT_EQ(PopUpMessage::Instance()->text->text(), "No");
  EXPECT_EQ(world.Document().Inventory->Helmet, 0);
}

TEST_F(EquipmentTest, UpgradeSendsWeaponsAsMainWeaponsShowsTheOverlayAndIgnoresRepeatedTaps) {
  // Owned takes type, id, count and level, so this is 25 cards of weapon 6 at level 1.
  world.LogIn(MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 6, 25, 1)}));
  const auto axe = world.Item(ITEM_TYPE::MAIN_WEAPON, 6);
  // The entry says off hand, yet the packet checked below carries type 7: the upgrade of a weapon
  // goes out under the main weapon whichever hand it is listed for.
  UnlockedItemDbEntry offHand = MenuFixture::Owned(ITEM_TYPE::OFF_HAND_WEAPON, 6, 25, 1);
  inventory().UpgradeItemOnServer(offHand, *axe->ItemSettings);
  // The first request is still open, so this call sends nothing. Without that guard a double tap
  // would ask for two upgrades.
  inventory().UpgradeItemOnServer(offHand, *axe->ItemSettings);
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.root->sent[0].opCode,
            static_cast<std::int16_t>(ServerProtocolCodes::ROOT_CLIENT_UPGRADES_ITEM));
  EXPECT_EQ(Sent(0).ItemType, 7);
  EXPECT_EQ(Sent(0).ItemID, 6);
  EXPECT_TRUE(LoadingManager::Instance()->IsShown());
  world.root->Answer(0, ResponseStatus::Success, std::nullopt);
  EXPECT_FALSE(LoadingManager::Instance()->IsShown());
  EXPECT_FALSE(inventory().UpgradeInFlight());
  // The upgrade costs 150 coins and 20 cards: 1000 coins become 850, 25 cards become 5, and the
  // level goes from 1 to 2.
  EXPECT_EQ(world.Document().Funds->Coins, 1000 - 150);
  const auto& entry = world.Document().UnlockedItems.back();
  EXPECT_EQ(entry.Count, 5);
  EXPECT_EQ(entry.Level, 2);
  EXPECT_EQ(Toast(), "Upgraded");
  EXPECT_TRUE(detail().IsVisible());
  EXPECT_EQ(detail().itemInstance.Level, 2);

  inventory().UpgradeItemOnServer(entry, *axe->ItemSettings);
  // A refused upgrade shows the server's text as a toast, where a refused equip uses the popup.
  // The level stays at 2, and the in-flight mark is cleared on failure as well, so that another
  // try can go out.
  world.root->Answer(1, ResponseStatus::Failed, std::vector<std::uint8_t>{'B', 'u', 's', 'y'});
  EXPECT_EQ(Toast(), "Busy");
  EXPECT_EQ(world.Document().UnlockedItems.back().Level, 2);
  EXPECT_FALSE(inventory().UpgradeInFlight());
}

TEST_F(EquipmentTest, TotalsAddModifiersAndColourBySign) {
  auto player = MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 4, 1, 3)});
  player->Inventory->MainWeapon = 4;
  // The off hand is emptied so that its damage and modifiers stay out of the totals.
  player->Inventory->OffHandWeapon = 0;
  world.LogIn(player);
  const ItemSettings& sword = *world.Item(ITEM_TYPE::MAIN_WEAPON, 4)->ItemSettings;
  EXPECT_EQ(inventory().Bonuses().HP, ItemSettings::GetModifierForLevel(3, 10));
  EXPECT_EQ(inventory().MainDamage(),
            ItemSettings::GetDMGForLevel(sword, 3, sword.AttackBlueprint()->damage));
  const auto& stats = *world.menu.equipment.stats;
  // The health shown is a base of 30 plus the bonus, and a positive bonus turns it green. Speed
  // stays at 100% and white here, and the red of a negative bonus is tried on BonusColor directly.
  EXPECT_EQ(stats.hpText->text(), std::to_string(30 + inventory().Bonuses().HP));
  EXPECT_EQ(stats.hpText->color, (ui::Color{0, 1, 0, 1}));
  EXPECT_EQ(stats.speedText->text(), "100%");
  EXPECT_EQ(stats.speedText->color, (ui::Color{1, 1, 1, 1}));
  EXPECT_EQ(stats.dmgMainText->text(), std::to_string(inventory().MainDamage() + inventory().Bonuses().DMG));
  EXPECT_EQ(PlayerStatUI::BonusColor(-3), (ui::Color{1, 0, 0, 1}));
}

TEST(ItemDetailGains, TheNextGainIsWhatTheUpgradeAdds) {
  struct Case {
    std::int32_t level;
    std::int32_t modifier;
    std::int32_t gain;
  };
  // A modifier of 10 gains 2 from level 1 but 5 from level 8. A negative one gains too: the
  // penalty of -10 gets 1 smaller. Level 9 is the top, so its gain is 0.
  const Case cases[] = {{1, 10, 2}, {1, -10, 1}, {1, 3, 1}, {8, 10, 5}, {9, 10, 0}, {4, 40, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemDetail::NextStatGain(c.level, c.modifier), c.gain) << c.level << " " << c.modifier;
    // Ties the gain to the values in use: the modifier at this level plus the gain must equal the
    // modifier at the next. Level 9 is left out because it has no next level.
    if (c.level < 9) {
      EXPECT_EQ(ItemSettings::GetModifierForLevel(c.level, c.modifier) + c.gain,
                ItemSettings::GetModifierForLevel(c.level + 1, c.modifier));
    }
  }
  // No gain gives no text at all, not even the leading space. A decrease is green as well, since a
  // lower value such as a stamina cost can be an improvement.
  EXPECT_EQ(StatDetailEntry::GetUpgradeStr(0), "");
  EXPECT_EQ(StatDetailEntry::GetUpgradeStr(2), " <color=green>+2</color>");
  EXPECT_EQ(StatDetailEntry::GetUpgradeStr(-1), " <color=green>-1</color>");
}

TEST(ItemDetailTexts, LegendaryAbilitiesKeepTheirTexts) {
  struct Case {
    SPECIAL_ITEM_ABILITY ability;
    const char* name;
    const char* detail;
  };
  const char* dot = "When hit occurrs, it applies extra damage over time.";
  // Four of the abilities share the damage-over-time text. Poison is one of them, although its
  // name comes back as a dash.
  const Case cases[] = {{SPECIAL_ITEM_ABILITY::PoisonedShield, "Poison", dot},
                        {SPECIAL_ITEM_ABILITY::ShieldCounterAttack, "Counter Attack",
                         "Shield block deals some damage to the attacker."},
                        {SPECIAL_ITEM_ABILITY::Bleeding, "Bleeding", dot},
                        {SPECIAL_ITEM_ABILITY::Broken, "Bone Breaking", dot},
                        {SPECIAL_ITEM_ABILITY::AntiBleeding, "Bleeding Immunity", ""},
                        {SPECIAL_ITEM_ABILITY::AntiBroken, "Breaking Immunity", ""},
                        {SPECIAL_ITEM_ABILITY::AntiPoison, "Poison Immunity", ""},
                        {SPECIAL_ITEM_ABILITY::Poison, "-", dot}};
  for (const Case& c : cases) {
    // Filled beforehand so that an ability without a text has to clear it: the three immunities
    // expect an empty string here.
    std::string detail = "stale";
    EXPECT_EQ(SpecialAbilityUI::GetSpecialAbilityString(c.ability, detail), c.name);
    EXPECT_EQ(detail, c.detail);
  }
}

TEST_F(EquipmentTest, DetailAtTheTopLevelOffersNoUpgrade) {
  // Three cards at level 9, the top. With no next level the gains are empty, so the stat texts
  // carry no colour tag, no cards are asked for and the bar does not flicker.
  world.LogIn(MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 4, 3, 9)}));
  detail().SetNShow(world.Item(ITEM_TYPE::MAIN_WEAPON, 4), nullptr);
  ASSERT_TRUE(detail().IsVisible());
  EXPECT_EQ(detail().typeTxt->text(), "Legendary Weapons");
  EXPECT_EQ(detail().runeNeededTxt->text(), "0");
  EXPECT_FALSE(detail().upgradeButton->interactable());
  EXPECT_EQ(detail().dmgStat->text->text().find("<color"), std::string::npos);
  EXPECT_EQ(detail().hpStat->text->text().find("<color"), std::string::npos);
  EXPECT_EQ(detail().attacksUI->attack1DMG->text().find("<color"), std::string::npos);
  ItemUpgradeBar& bar = *detail().inventoryItem->upgradeBar;
  EXPECT_EQ(bar.progressText->text(), "Max Level!");
  EXPECT_FALSE(bar.IsFlickering());
}

TEST_F(EquipmentTest, DetailShowsShieldAndLegendaryAttackGains) {
  world.LogIn(MenuFixture::Player(
      {MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 12), MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 8)}));
  detail().SetNShow(world.Item(ITEM_TYPE::MAIN_WEAPON, 12), nullptr);  // a shield
  // A shield may use either of the two attack entries, so the text is read from the active one. It
  // must carry no upgrade gain.
  const auto& shieldText = detail().attacksUI->attack1GO->activeSelf()
                               ? detail().attacksUI->attack1DMG->text()
                               : detail().attacksUI->attack2DMG->text();
  EXPECT_EQ(shieldText.find("<color"), std::string::npos);
  detail().SetNShow(world.Item(ITEM_TYPE::MAIN_WEAPON, 8), nullptr);  // a legendary knife
  // Upgrading the knife lowers the stamina cost and raises the damage, so one gain has a minus and
  // the other a plus, both in green.
  EXPECT_NE(detail().attacksUI->attack1Stamina->text().find(" <color=green>-"), std::string::npos);
  EXPECT_NE(detail().attacksUI->attack1DMG->text().find(" <color=green>+"), std::string::npos);
}

TEST_F(EquipmentTest, UpgradeAsksForCardsOrGoldBeforeSending) {
  // Nineteen cards, where level 1 needs twenty, so the question about cards comes up.
  world.LogIn(MenuFixture::Player({MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 6, 19, 1)}));
  detail().SetNShow(world.Item(ITEM_TYPE::MAIN_WEAPON, 6), nullptr);
  detail().upgradeButton->Press();
  EXPECT_EQ(ConfirmationPopUp::Instance()->messageText->text(),
            "Not enough item cards.\n\nDo you want to get some?");
  // Now the cards suffice and the coins are one short of 150. The detail is shown again after the
  // document has changed, before the button is pressed a second time.
  world.Document().UnlockedItems.back().Count = 20;
  world.Document().Funds->Coins = 149;
  detail().SetNShow(world.Item(ITEM_TYPE::MAIN_WEAPON, 6), nullptr);
  detail().upgradeButton->Press();
  EXPECT_EQ(ConfirmationPopUp::Instance()->messageText->text(),
            "Not enough gold.\n\nDo you want to get some?");
  EXPECT_TRUE(world.root->sent.empty());
}

TEST_F(EquipmentTest, AOneHandedWeaponAsksForAHandAndTheOffHandUnequipsATwoHanderFirst) {
  auto player = MenuFixture::Player(
      {MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 3), MenuFixture::Owned(ITEM_TYPE::MAIN_WEAPON, 6)});
  player->Inventory->MainWeapon = 3;
  player->Inventory->OffHandWeapon = 0;
  world.LogIn(player);
  detail().SetNShow(world.Item(ITEM_TYPE::MAIN_WEAPON, 6), nullptr);
  detail().equipButton->Press();
  EquipPopUpMessage& choice = *world.menu.equipment.equipChoice;
  ASSERT_TRUE(choice.IsVisible());
  EXPECT_FALSE(detail().IsVisible());
  // Choosing the off hand while the two-handed 3 is equipped sends two requests without waiting
  // for a reply: first the main hand goes back to 40, then 6 goes to the off hand. The order
  // matters, as an off-hand weapon is refused beside a two-handed one.
  choice.offWeaponButton->Press();
  ASSERT_EQ(world.root->sent.size(), 2u);
  EXPECT_EQ(Sent(0).ItemType, 7);
  EXPECT_EQ(Sent(0).ItemID, 40);
  EXPECT_EQ(Sent(1).ItemType, 8);
  EXPECT_EQ(Sent(1).ItemID, 6);
  EXPECT_FALSE(choice.IsVisible());
}

TEST_F(EquipmentTest, CardsShowProgressBadgesAndLockedItems) {
  // Helmet 1 is one card short of the 20 it needs, helmet 2 has just enough, and helmet 3 is not
  // owned.
  world.LogIn(MenuFixture::Player(
      {MenuFixture::Owned(ITEM_TYPE::HELMET, 1, 19, 1), MenuFixture::Owned(ITEM_TYPE::HELMET, 2, 20, 1)}));
  world.account->AddItemNotification(ITEM_TYPE::HELMET, 2);
  // Ten marks, for ids 3 to 12. The badge shows 9+ for them instead of the number.
  for (int i = 3; i <= 12; ++i) world.account->AddItemNotification(ITEM_TYPE::TORSO, i);
  inventory().Show(true);
  // Listing the helmets clears their marks on the account, but the card of helmet 2 keeps its
  // highlight until it is pressed.
  inventory().ShowItems(ITEM_TYPE::HELMET);
  world.Step();
  EXPECT_EQ(inventory().notifyIcon->text->text(), "9+");
  std::map<std::int32_t, InventoryItemUI*> cards;
  // Keyed by id so that the checks do not depend on the sort order. Looking up an id that is not
  // listed would add a null pointer to the map.
  for (const auto& card : inventory().ActiveItems()) cards[card->Data->ID] = card.Get();
  EXPECT_EQ(cards[1]->upgradeBar->progressText->text(), "19 / 20");
  EXPECT_NEAR(cards[1]->upgradeBar->Slider(), 0.95f, 1e-6);
  EXPECT_EQ(cards[2]->upgradeBar->progressText->text(), "Upgradable!");
  EXPECT_EQ(cards[2]->upgradeBar->Slider(), 1.0f);
  EXPECT_TRUE(cards[2]->upgradeBar->IsFlickering());
  EXPECT_TRUE(cards[2]->IsHighlighted());
  EXPECT_EQ(cards[3]->State(), INVENTORY_ITEM_STATE::Locked);
  // The helmet marks were cleared once listed: only the torso's are left.
  EXPECT_EQ(world.account->GetNotificationCountForItemSlot(ITEM_TYPE::HELMET), 0);
  for (const auto& slot : inventory().equipmentSlots) {
    if (slot->slotID == ITEM_TYPE::TORSO) {
      EXPECT_EQ(slot->notifyIcon->text->text(), "9+");
    }
    if (slot->slotID == ITEM_TYPE::HELMET) {
      // With no marks left the badge is hidden, and its scaled element has to be back at its
      // normal size.
      EXPECT_FALSE(slot->notifyIcon->gameObject().activeSelf());
      EXPECT_EQ(slot->notifyIcon->elementToScale->transform().localScale().x, 1.0f);
    }
  }
  world.Step();
  // A locked card answers with a message and does not open the detail. An owned one opens it and
  // loses its highlight.
  cards[3]->button->Press();
  EXPECT_EQ(PopUpMessage::Instance()->text->text(), "Item not discovered yet.");
  EXPECT_FALSE(detail().IsVisible());
  cards[2]->button->Press();
  EXPECT_TRUE(detail().IsVisible());
  EXPECT_FALSE(cards[2]->IsHighlighted());
}

}  // namespace
}  // namespace Vellgard
