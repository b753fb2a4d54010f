/*
 * Plays the treasure reveal by taps and frame steps, from an optional chest through the dealt
 * cards to the summary and the finish action. Open passes a counter as that action; with a chest
 * the cards are dealt after it has opened, without one at once. A tap on a card flips it and
 * counts its reward, a later tap discards it, and the summary follows the last card. The back key,
 * or a loot that gives no card, leads to the finish action without the summary's button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../menu_world.h"
#include "game/game_settings/treasure_settings.h"
#include "game/ui/chests/summary_cards.h"
#include "game/ui/chests/treasure_chest.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/chests/treasure_reveal_templates.h"

namespace Vellgard {
namespace {

TreasureItemLootResult Item(ITEM_TYPE category, std::int32_t id, std::int32_t count) {
  TreasureItemLootResult item;
  item.ItemCategory = static_cast<std::int32_t>(category);
  item.ItemID = id;
  item.ItemCount = count;
  return item;
}

// Gems are 7 in all loots built here, though they get no card: cards come from items and from
// coins above zero.
TreasureLootResultPacket Loot(std::int32_t coins, std::vector<TreasureItemLootResult> items) {
  TreasureLootResultPacket loot;
  loot.Coins = coins;
  loot.Gems = 7;
  loot.Items.emplace();
  for (auto& item : items) loot.Items->Items.push_back(item);
  return loot;
}

class TreasureReveal : public testing::Test {
 protected:
  TreasureReveal() {
    reveal = TreasureRevealTemplates::Build(*world.canvas);
    world.Step();
  }

  void Open(const TreasureLootResultPacket& loot, std::shared_ptr<const TreasureSettings> chest = nullptr) {
    reveal->OpenTreasureChest(std::move(chest), loot, [this] { ++finished; });
    world.Step();
  }
  TreasureChestCards& Cards() { return *reveal->Cards(); }
  TreasureChestCard& Card(std::size_t i) { return *Cards().cardEntries.at(i); }
  // The card's drop by its coins or item id.
  TreasureChestCard& CardOf(std::int32_t coinsOrItem) {
    // Goes by content, not position. A card without an item is matched by its coins, so a number
    // that fits both a coin drop and an item gives whichever card comes first.
    for (auto& card : Cards().cardEntries) {
      const auto& drop = card->lootData;
      if (drop.Item ? drop.Item->ItemID == coinsOrItem : drop.Coins == coinsOrItem) return *card;
    }
    throw std::runtime_error("no such card");
  }
  // Taps the card and plays its flip until the reward's count has ended.
  void Reveal(TreasureChestCard& card) {
    card.OnClick();
    // Bounded at 300 steps, so that a count which does not end fails the check below and does not
    // hang the test.
    for (int i = 0; i < 300 && Cards().showingReward; ++i) world.Step();
    ASSERT_FALSE(Cards().showingReward);
  }
  // A tap on the table away from every card.
  void TapTable() { Cards().OnClick({-5000, -5000}); }
  std::string Text(const engine::Ref<ui::Label>& label) { return label->text(); }

  test::MenuWorld world;
  engine::Ref<TreasureChestManager> reveal;
  int finished = 0;
};

TEST_F(TreasureReveal, CoinsAndTwoItemsGoThroughCardsAndSummaryBeforeTheFinishAction) {
  // Compared again before continue is pressed: showing the cards and the summary must leave the
  // player's document byte for byte as it was.
  const auto before = world.Player().ToBytes();
  Open(Loot(40, {Item(ITEM_TYPE::MAIN_WEAPON, 40, 2), Item(ITEM_TYPE::AMULET, 3, 1)}));
  ASSERT_TRUE(reveal->IsVisible());
  EXPECT_EQ(Text(reveal->tapText), "Tap to collect");
  ASSERT_EQ(Cards().cardEntries.size(), 3u);
  EXPECT_EQ(Cards().summary->gridLayoutGroup->constraintCount, 3);

  TreasureChestCard& coins = CardOf(40);
  Reveal(coins);
  EXPECT_FALSE(coins.backImage->gameObject().activeSelf());
  EXPECT_TRUE(coins.content->activeSelf());
  EXPECT_EQ(Text(coins.reward->nameText), "Common Resource");
  EXPECT_EQ(Text(coins.reward->progressTitle), "Your coins");
  // Counted from the player's coins to coins + 40; the last frame may pass the target.
  EXPECT_GE(std::stoi(Text(coins.reward->coinProgressText)), 140);
  EXPECT_LT(std::stoi(Text(coins.reward->coinProgressText)), 150);

  TapTable();  // discards the coin card
  EXPECT_EQ(Cards().remainingCards, 2);
  // Walks a copy of the list, because cards are discarded during the loop.
  for (auto& card : std::vector<engine::Ref<TreasureChestCard>>(Cards().cardEntries)) {
    Reveal(*card);
    TapTable();
  }
  EXPECT_TRUE(Cards().summaryShown);
  EXPECT_FALSE(reveal->tapToContinueGO->activeSelf());
  TapTable();  // nothing until continue
  world.Step();
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(world.Player().ToBytes(), before);

  Cards().summary->continueButton->Press();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(reveal->IsVisible());
  world.Step();
  EXPECT_EQ(reveal->Cards(), nullptr);
}

TEST_F(TreasureReveal, ItemRewardsCountFromTheOwnedCards) {
  struct Case {
    TreasureItemLootResult item;
    std::string name;
    std::string counted;  // the last text of the count; empty when nothing counts
    bool unlockedToast;
  };
  const std::vector<Case> cases = {
      // Owned with 3 cards: counted up from 3.
      {Item(ITEM_TYPE::MAIN_WEAPON, 40, 2), "Rare Equipment", "5 / ", false},
      // Not owned: from 0, with the toast; a count of 1 still ends.
      {Item(ITEM_TYPE::AMULET, 3, 1), "Legendary Equipment", "1 / ", true},
      // Not upgradable: no count at all.
      {Item(ITEM_TYPE::HAIR, 16, 1), "Common Equipment", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what an earlier case left: the hair case must not read the amulet case's Unlocked!
    world.panels.toast->Hide();
    Open(Loot(0, {c.item}));
    TreasureChestCard& card = Card(0);
    Reveal(card);
    EXPECT_EQ(Text(card.reward->nameText), c.name);
    EXPECT_EQ(card.reward->unitEquipProgress->activeSelf(), !c.counted.empty());
    if (!c.counted.empty()) {
      // Compares only the start of the text: 3 owned cards + 2 = 5, and the number after the slash
      // is left open.
      EXPECT_EQ(Text(card.reward->unitEquipProgressText).rfind(c.counted, 0), 0u)
          << Text(card.reward->unitEquipProgressText);
    }
    EXPECT_EQ(world.panels.toast->text->text() == "Unlocked!", c.unlockedToast);
    test::MenuWorld::PressBack();
    world.Step();
  }
}

TEST_F(TreasureReveal, TapsSpeedUpTheCountThenDiscard) {
  // 3000 coins keep the count going long enough for two taps to fall into it.
  Open(Loot(3000, {Item(ITEM_TYPE::MAIN_WEAPON, 40, 2)}));
  TreasureChestCard& coins = CardOf(3000);
  coins.OnClick();
  // The count does not start with the tap itself; up to 30 frames are allowed for it to begin.
  for (int i = 0; i < 30 && !coins.reward->IsCounting(); ++i) world.Step();
  ASSERT_TRUE(coins.reward->IsCounting());
  TapTable();
  EXPECT_TRUE(Cards().speededUp);
  // The first tap sets the speed to 30 and the second makes it ten times that, enough to end the
  // count in the next step.
  EXPECT_FLOAT_EQ(coins.reward->progressSpeed, 30);
  TapTable();
  EXPECT_FLOAT_EQ(coins.reward->progressSpeed, 300);
  world.Step();
  EXPECT_FALSE(Cards().showingReward);
  EXPECT_EQ(Cards().remainingCards, 2);  // the count ended; the card stays until the next tap
  // A tap on another card while one is shown discards the shown one.
  CardOf(40).OnClick();
  EXPECT_EQ(Cards().remainingCards, 1);
  // The tap is used up by the discard, so the tapped card is not unveiled by it.
  EXPECT_FALSE(Cards().unveilingCard);
}

TEST_F(TreasureReveal, ChestOpensOnATapAndIgnoresTapsWhileOpening) {
  auto chest = std::make_shared<TreasureSettings>();
  chest->treasureID = 1;
  chest->chestTemplate = "chest_wooden";
  Open(Loot(10, {}), chest);
  EXPECT_EQ(Text(reveal->tapText), "Tap to open");
  auto* opened = reveal->GetComponentInChildren<TreasureChest>();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(Cards().cardEntries.empty());
  opened->continueButton->Press();
  opened->continueButton->Press();  // while opening: nothing
  EXPECT_TRUE(opened->isOpening);
  EXPECT_TRUE(Cards().cardEntries.empty());
  // 1.1 seconds outlast the opening; the 10 coins then give the single card.
  world.StepFor(1.1);
  EXPECT_FALSE(opened->isOpening);
  EXPECT_EQ(Cards().cardEntries.size(), 1u);
  EXPECT_EQ(Text(reveal->tapText), "Tap to collect");
}

TEST_F(TreasureReveal, BackKeyAndEmptyLootFinishWithTheLootApplied) {
  Open(Loot(10, {Item(ITEM_TYPE::MAIN_WEAPON, 40, 2)}));
  test::MenuWorld::PressBack();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(reveal->IsVisible());
  EXPECT_FALSE(reveal->IsRunning());

  Open(Loot(0, {}));  // gems only: no card
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(reveal->IsVisible());
}

TEST_F(TreasureReveal, MoreDropsThanSlotsDealsWhatFitsAndSummarisesAll) {
  // kSlots items and the coins make 13 drops, so there are 12 slots and one drop gets no card. The
  // summary still lists all 13, in 5 columns.
  std::vector<TreasureItemLootResult> items(TreasureRevealTemplates::kSlots, Item(ITEM_TYPE::AMULET, 3, 1));
  Open(Loot(5, items));
  EXPECT_TRUE(world.log.Has("Not enough card slots for 13 drops"));
  EXPECT_EQ(Cards().cardEntries.size(), static_cast<std::size_t>(TreasureRevealTemplates::kSlots));
  EXPECT_EQ(Cards().remainingCards, TreasureRevealTemplates::kSlots);
  EXPECT_EQ(Cards().summary->cardPanel->childCount(), 13u);
  EXPECT_EQ(Cards().summary->gridLayoutGroup->constraintCount, 5);
}

TEST(SummaryCardsColumns, FollowTheDropCount) {
  // Up to three drops keep 3 columns, 4 make a 2 by 2 square, 5 and 6 fit two rows of 3, 7 and 8
  // two rows of 4, and 9 and 20 both get 5 columns.
  const std::vector<std::pair<std::size_t, int>> table = {{0, 3}, {3, 3}, {4, 2}, {5, 3}, {6, 3},
                                                          {7, 4}, {8, 4}, {9, 5}, {20, 5}};
  for (const auto& [drops, columns] : table) EXPECT_EQ(SummaryCards::ColumnsFor(drops), columns) << drops;
}

}  // namespace
}  // namespace Vellgard
