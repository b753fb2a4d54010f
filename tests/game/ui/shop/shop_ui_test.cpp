/*
 * Runs the shop through its requests, purchases, countdown, badge and scrolling, and checks what
 * the player would see and own. A test puts offers or funds on the player document, calls the
 * shop, then reads the request kept by the fake root connection and answers it by its index. The
 * expected amounts follow from a player who starts with 100 coins and 50 gems. Costs are taken
 * when a successful reply arrives, while loot can wait for the reveal or the funds bar's count-up,
 * so the order of answering, stepping and checking matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_settings/treasure_registry.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/shop/offer_buy_entry.h"
#include "shop_world.h"
#include "tessel/networking/list_packet.h"

namespace Vellgard {
namespace {

using Tessel::Networking::ResponseStatus;
using Tessel::Utils::DateTime;

// The item count is fixed at 2, which is why an entry's name text reads "+2". The default item 40
// is the one that the test of owned items treats as owned but upgradable.
OfferDbEntry Offer(OFFER_TYPE type, std::int32_t coins, std::int32_t gems, DateTime expiry,
                   std::int32_t itemId = 40, ITEM_TYPE category = ITEM_TYPE::MAIN_WEAPON) {
  OfferDbEntry offer;
  offer.OfferType = static_cast<std::int32_t>(type);
  offer.CoinCost = coins;
  offer.GemCost = gems;
  // Item is optional, so it has to exist before its fields are set.
  offer.Item.emplace();
  offer.Item->ItemID = itemId;
  offer.Item->ItemCategory = static_cast<std::int32_t>(category);
  offer.Item->ItemCount = 2;
  offer.Expiration = expiry;
  return offer;
}

class Shop : public testing::Test {
 protected:
  // Throws when no entry has the type, so a wrong type fails the test instead of leaving nothing
  // to return a reference to.
  OfferBuyEntry& Entry(OFFER_TYPE type) {
    for (auto& entry : world.shop->offerEntries) {
      if (entry->offerType == type) return *entry;
    }
    throw std::runtime_error("no entry");
  }
  std::string Confirmation() { return world.panels.confirmation->messageText->text(); }
  bool ConfirmationShown() { return world.panels.confirmation->IsVisible(); }

  // gtest makes a new fixture object for each test, so funds, offers and sent requests do not
  // carry over.
  test::ShopWorld world;
};

TEST_F(Shop, FirstShowUsesCurrentOffersOrAsksForNewOnes) {
  // Current offers: no request, the countdown runs to the first one's expiry.
  world.Player().Offers = {Offer(OFFER_TYPE::RareCards, 0, 20, world.now.AddSeconds(90))};
  world.shop->Show(true);
  EXPECT_TRUE(world.root->sent.empty());
  EXPECT_TRUE(world.shop->OfferTimerOn());
  EXPECT_NEAR(world.shop->OfferTimer(), 90, 0.01);
  // One step takes a little off the 90 seconds and the text drops the fraction, so it reads
  // 00:01:29 and not 00:01:30.
  world.Step();
  EXPECT_EQ(world.shop->offerCountdownTxt->text(), "00:01:29");
}

TEST_F(Shop, FirstShowWithoutOffersLoadsThemAndRaisesTheEvent) {
  int raised = 0;
  auto sub = ShopUI::OnNewOffersLoaded.Add([&] { ++raised; });
  // The document holds no offers yet, so showing the shop sends the request. The reply then fills
  // the document, starts the countdown and raises the event.
  world.shop->Show(true);
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.Op(0), ServerProtocolCodes::ROOT_CLIENT_REQUESTS_OFFERS);
  EXPECT_FALSE(world.root->sent[0].data.has_value());
  Tessel::Networking::ListPacket<OfferDbEntry> list;
  list.Items = {Offer(OFFER_TYPE::RareCards, 0, 20, world.now.AddHours(2)),
                Offer(OFFER_TYPE::CommonCards, 300, 0, world.now.AddHours(2), 16, ITEM_TYPE::HAIR)};
  world.AnswerEncrypted(0, list);
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(world.Player().Offers.size(), 2u);
  EXPECT_TRUE(world.log.Has("2 offers loaded"));
  // Both offers expire in two hours, 2 * 3600 = 7200 seconds.
  EXPECT_NEAR(world.shop->OfferTimer(), 7200, 0.01);
  EXPECT_TRUE(Entry(OFFER_TYPE::RareCards).gameObject().activeSelf());
  EXPECT_EQ(Entry(OFFER_TYPE::RareCards).nameTxt->text(), "+2");
  EXPECT_EQ(Entry(OFFER_TYPE::RareCards).priceTxt->text(), "20");
  // The icon follows the price that is set: 20 gems here, 300 coins for the other entry.
  EXPECT_EQ(Entry(OFFER_TYPE::RareCards).currencyIcon->sprite, "icon_gem");
  EXPECT_EQ(Entry(OFFER_TYPE::CommonCards).currencyIcon->sprite, "icon_coin");
}

TEST_F(Shop, ExpiredCountdownAsksForNewOffersOnceEvenWhileHidden) {
  world.Player().Offers = {Offer(OFFER_TYPE::RareCards, 0, 20, world.now.AddSeconds(1))};
  world.shop->Show(true);
  // Hiding must not stop the countdown: the expiry is 1 second away and the hidden shop is stepped
  // for 1.5 seconds.
  world.shop->Hide();
  world.StepFor(1.5);
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_TRUE(world.log.Has("Offers should be refreshed!!"));
  EXPECT_EQ(world.panels.loading->text->text(), "Loading");
  // The new list is out of date already: it is not asked for again on every frame.
  Tessel::Networking::ListPacket<OfferDbEntry> stale;
  // Expired 5 seconds ago, so the reply leaves the timer off. A timer started again from a
  // negative time would send a second request during the next second of steps.
  stale.Items = {Offer(OFFER_TYPE::RareCards, 0, 20, world.now.AddSeconds(-5))};
  world.AnswerEncrypted(0, stale);
  world.StepFor(1);
  EXPECT_EQ(world.root->sent.size(), 1u);
  EXPECT_FALSE(world.shop->OfferTimerOn());
}

TEST_F(Shop, BuyOfferAsksInOrderAndSendsTheRecord) {
  struct Case {
    std::string name;
    std::int32_t coins, gems;  // the offer's prices
    std::string question;      // empty: a rewarded video instead
    bool buys;                 // confirming (or the video's reward) sends op 17
  };
  // No purchase in the loop is answered, so the balance stays at 100 coins and 50 gems throughout.
  // That puts 60 gems and 150 coins out of reach, while 80 coins and 30 gems can be paid together.
  const std::vector<Case> cases = {
      {"too few gems", 0, 60, "Not enough gems.\n\nDo you want to get some?", false},
      {"too few coins", 150, 0, "Not enough gold.\n\nDo you want to get some?", false},
      {"coins", 80, 0, "Buy offer for 80 gold?", true},
      {"gems", 0, 30, "Buy offer for 30 gems?", true},
      {"both", 80, 30, "Buy offer for 80 gold and 30 gems?", true},
      {"free", 0, 0, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the record makes the case's request number 0 again, and hiding the panel keeps an
    // earlier question from passing as a new one.
    world.root->sent.clear();
    world.panels.confirmation->Hide();
    const OfferDbEntry offer = Offer(OFFER_TYPE::RareCards, c.coins, c.gems, world.now.AddHours(1));
    world.shop->BuyOffer(offer);
    if (c.question.empty()) {
      EXPECT_FALSE(ConfirmationShown());
      world.ads->OnRewardedFinished();
    } else {
      ASSERT_TRUE(ConfirmationShown());
      EXPECT_EQ(Confirmation(), c.question);
      // Also pressed when the player has too little: agreeing to get more must not send the
      // purchase.
      world.panels.confirmation->OnClickConfirm();
    }
    if (!c.buys) {
      EXPECT_TRUE(world.root->sent.empty());
      continue;
    }
    ASSERT_EQ(world.root->sent.size(), 1u);
    EXPECT_EQ(world.Op(0), ServerProtocolCodes::ROOT_CLIENT_BUYS_OFFER);
    // The record itself, as the document holds it.
    EXPECT_EQ(world.root->Cipher().Decrypt(*world.root->sent[0].data, *world.root->key), offer.ToBytes());
  }
}

// Follows one purchase through its stages. The reply takes 60 of the 100 coins and 20 of the 50
// gems and marks the offer as used; the item itself comes later.
TEST_F(Shop, BoughtOfferCostsAtOnceAndGivesItsItemThroughTheReveal) {
  world.Player().Offers = {
      Offer(OFFER_TYPE::LegendaryCards, 60, 20, world.now.AddHours(1), 3, ITEM_TYPE::AMULET)};
  world.shop->Show(true);
  // Goes straight to the purchase, without the question that BuyOffer asks first.
  world.shop->DoBuyOffer(world.Player().Offers[0]);
  world.AnswerSuccess(0);
  EXPECT_EQ(world.Player().Funds->Coins, 40);
  EXPECT_EQ(world.Player().Funds->Gems, 30);
  EXPECT_TRUE(world.Player().Offers[0].Used);
  ASSERT_TRUE(world.reveal->IsRunning());
  EXPECT_EQ(world.reveal->Cards()->cardEntries.size(), 1u);
  // Still the one item the player began with: the card is on show before the document receives it.
  EXPECT_EQ(world.Player().UnlockedItems.size(), 1u);
  test::MenuWorld::PressBack();  // the back key finishes the reveal with the loot applied
  ASSERT_EQ(world.Player().UnlockedItems.size(), 2u);
  EXPECT_EQ(world.Player().UnlockedItems[1].ItemID, 3);
  // A used offer leaves the shop although its expiry is an hour away.
  EXPECT_FALSE(Entry(OFFER_TYPE::LegendaryCards).gameObject().activeSelf());
}

TEST_F(Shop, OwnedItemThatCannotBeUpgradedIsNotOffered) {
  UnlockedItemDbEntry braids;
  braids.ItemType = static_cast<std::int32_t>(ITEM_TYPE::HAIR);
  braids.ItemID = 16;
  world.Player().UnlockedItems.push_back(braids);
  // Both offers cost 10 coins and are current, so neither price nor expiry can explain why one of
  // them is hidden. What differs is the item: HAIR 16 was just added as owned.
  world.Player().Offers = {Offer(OFFER_TYPE::CommonCards, 10, 0, world.now.AddHours(1), 16, ITEM_TYPE::HAIR),
                           Offer(OFFER_TYPE::RareCards, 10, 0, world.now.AddHours(1), 40)};
  world.shop->Show(true);
  EXPECT_FALSE(Entry(OFFER_TYPE::CommonCards).gameObject().activeSelf());
  EXPECT_TRUE(Entry(OFFER_TYPE::RareCards).gameObject().activeSelf());  // owned, but upgradable
}

TEST_F(Shop, BadgeFollowsTheOffersOnlyAtTheShopAndDoneStages) {
  struct Case {
    int stage;
    bool offersCurrent;
    bool badge;
  };
  // An expired offer lights the badge at DoneStage and ShopStage but not at DailyRewardStage. A
  // current offer leaves it off at DoneStage.
  const std::vector<Case> cases = {{ITutorialProgress::DoneStage, true, false},
                                   {ITutorialProgress::DoneStage, false, true},
                                   {ITutorialProgress::ShopStage, false, true},
                                   {ITutorialProgress::DailyRewardStage, false, false}};
  for (const auto& c : cases) {
    // Switched off first, so that a badge lit by an earlier case cannot pass for this one's
    // result.
    world.shop->notifyIcon->gameObject().SetActive(false);
    world.tutorial->stage = c.stage;
    world.Player().Offers = {
        Offer(OFFER_TYPE::RareCards, 0, 1, world.now.AddHours(c.offersCurrent ? 1 : -1))};
    world.shop->RefreshNotifications();
    EXPECT_EQ(world.shop->notifyIcon->gameObject().activeSelf(), c.badge) << c.stage << " " << c.offersCurrent;
  }
}

TEST_F(Shop, TreasureCostsGemsAtOnceAndItsLootArrivesWhenTheRevealEnds) {
  const auto chest = std::make_shared<TreasureSettings>();
  chest->treasureID = 2;
  // Takes 40 of the 50 gems, leaving 10 when the reply arrives. The 250 coins wait for the reveal
  // and then raise 100 to 350.
  chest->cost = 40;
  chest->chestTemplate = "chest_silver";
  world.shop->BuyTreasure(chest);
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.Op(0), ServerProtocolCodes::ROOT_CLIENT_BUYS_TREASURE);
  EXPECT_EQ(world.root->Decrypted<IDPacket>(0).ID, 2);
  TreasureLootResultPacket loot;
  loot.TreasureID = 2;
  loot.Coins = 250;
  loot.Gems = 9;
  // The item list is present but empty, so this loot brings no cards.
  loot.Items.emplace();
  world.AnswerEncrypted(0, loot);
  EXPECT_EQ(world.Player().Funds->Gems, 10);
  EXPECT_EQ(world.Coins(), 100);
  EXPECT_EQ(world.reveal->tapText->text(), "Tap to open");
  test::MenuWorld::PressBack();
  EXPECT_EQ(world.Coins(), 350);
  EXPECT_EQ(world.Player().Funds->Gems, 10);  // the reply's gems are not the client's to add

  // Too few gems: the question, nothing sent.
  world.shop->BuyTreasure(chest);
  // The chest costs 40 again and 10 gems are left, so the count stays at the one earlier request.
  EXPECT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(Confirmation(), "Not enough gems.\n\nDo you want to get some?");
}

TEST_F(Shop, FailedPurchaseShowsTheServersTextAndChangesNothing) {
  // Plenty of gems, so that the purchase reaches the server instead of stopping at the question
  // about too few.
  world.Player().Funds->Gems = 1000;
  world.shop->BuyGold(*GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold1), {0, 0});
  // Taken after sending and before the reply. Comparing the serialized document also catches
  // changes outside the funds.
  const auto before = world.Player().ToBytes();
  // The body of a failed reply is plain text, not encrypted, and that text reaches both the popup
  // and the log.
  world.root->Answer(0, ResponseStatus::Failed, std::vector<std::uint8_t>{'N', 'o', 'p', 'e'});
  EXPECT_EQ(world.Player().ToBytes(), before);
  EXPECT_TRUE(world.panels.popUp->IsVisible());
  EXPECT_EQ(world.panels.popUp->text->text(), "Nope");
  EXPECT_TRUE(world.log.Has("Unable to buy"));
  EXPECT_TRUE(world.log.Has("Error: 'Nope'"));
}

TEST_F(Shop, GoldArrivesWhenTheCountUpEndsAndOverlappingCreditsAllArrive) {
  const GoldPackage package = *GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold1);
  // Exactly enough for two packages, so both purchases go through and the gems end at 0.
  world.Player().Funds->Gems = 2 * package.Price;
  // Without the funds bar the coins come at once.
  world.shop->BuyGold(package, {0, 0});
  world.AnswerSuccess(0);
  EXPECT_EQ(world.Coins(), 100 + package.Coins);

  // From here on the coins of a purchase reach the document when their count-up ends, while the
  // gems still go with the reply.
  PlayerFundsUI& funds = world.AddFunds();
  world.shop->BuyGold(package, {100, 100});
  world.AnswerSuccess(1);
  EXPECT_EQ(world.Player().Funds->Gems, 0);
  EXPECT_EQ(world.Coins(), 100 + package.Coins);
  // A second credit while the first flies: both reach the document.
  funds.AnimateCoinsUpdate(world.Coins(), world.Coins() + 7, {0, 0},
                           [&] { world.Player().Funds->Coins += 7; });
  world.StepFor(0.5);  // the flight
  std::vector<int> shown;
  // Seventy steps finish the first count-up while the second credit of 7 is still on its way, as
  // the balance after the loop shows.
  for (int i = 0; i < 70; ++i) {
    world.Step();
    shown.push_back(std::stoi(funds.coinText->text()));
  }
  // Truncated on the way, never past the target, landing on it.
  const int from = 100 + package.Coins;
  // Compares neighbouring readings and stops at the first one above the end value of the first
  // credit.
  for (std::size_t i = 1; i < shown.size() && shown[i] <= from + package.Coins; ++i)
    EXPECT_GE(shown[i], shown[i - 1]);
  EXPECT_EQ(world.Coins(), from + package.Coins);
  // Gives the second credit time to finish. Its callback adds 7 to what the document holds by
  // then, so it does not overwrite the first credit.
  world.StepFor(3);
  EXPECT_FALSE(funds.IsAnimating());
  EXPECT_EQ(world.Coins(), from + package.Coins + 7);
  EXPECT_EQ(funds.coinText->text(), std::to_string(from + package.Coins + 7));
}

TEST_F(Shop, ScrollToASectionClosesOtherPanelsAndLandsInOneSecond) {
  world.panels.popUp->SetNShow("Hello");
  world.shop->ShowAndScrollToGems();
  EXPECT_FALSE(world.panels.popUp->IsVisible());
  EXPECT_TRUE(world.shop->IsVisible());
  // Covers the one-second scroll with a tenth of a second to spare.
  world.StepFor(1.1);
  EXPECT_FALSE(world.shop->IsScrolling());
  EXPECT_NEAR(world.shop->scrollRect->normalizedPosition().y, ShopUI::GEM_POSITION.y, 0.01);
  // Already open: it only scrolls.
  world.shop->ShowAndScrollToTreasures();
  world.StepFor(1.1);
  EXPECT_NEAR(world.shop->scrollRect->normalizedPosition().y, ShopUI::TREASURE_POSITION.y, 0.01);
}

}  // namespace
}  // namespace Vellgard
