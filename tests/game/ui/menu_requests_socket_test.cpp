#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/client/store_and_rating_start_up.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/network/master_server_generic/auth_client_game_services.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/challenges/challenges_templates.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/ranking/ranking_player_entry.h"
#include "game/ui/ranking/ranking_templates.h"
#include "game/ui/wheel/wheel_templates.h"
#include "platform/config.h"
#include "shop/shop_world.h"
#include "support/frame_pump.h"
#include "support/root_server/stand_in_root_server.h"

namespace Vellgard {
namespace {

// The menu screens' requests against the stand-in root server over loopback: each one's
// body is read by the server, and its reply leaves the client's document as the server's.
class MenuRequests : public testing::Test {
 protected:
  void SetUp() override {
    UtcClock::Reset();  // the server keeps real time
    ItemRegistry::Unload();
    world.account->GetComponent<ItemRegistry>()->allItemList = nullptr;
    world.account->GetComponent<ItemRegistry>()->Load();
    ChallengeRegistry::Unload();
    world.account->gameObject().AddComponent<ChallengeRegistry>();
    world.account->gameObject().AddComponent<TreasureRegistry>();
    DynamicZull::Root().ResetConnection();
    // Both sides have to work with the same AES salt, so the server is given the one from the
    // client's default configuration.
    server = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    // The port is asked from the running server and not fixed here.
    DynamicZull::Root().Connection->Connect("127.0.0.1", server->Port());
    ASSERT_TRUE(Pump([] { return DynamicZull::Root().Connection->IsConnected(); }));
    std::shared_ptr<PlayerDbEntry> player;
    // Kept apart from player, so a refused login also ends the wait and then fails at the null
    // check, not by running out of time.
    bool answered = false;
    DynamicZull::Root().Client->Auth->LogIn(
        Tessel::MasterServer::ZullAuthClient::LoginData("", "", "1.0", "hash"),
        [&](bool ok, const std::optional<std::string>&, std::optional<std::vector<uint8_t>> document) {
          answered = true;
          if (ok) player = ReadPlayerDocument(*document);
        });
    ASSERT_TRUE(Pump([&] { return answered; }));
    ASSERT_NE(player, nullptr);
    world.account->SetPlayer(player);
    id = player->_id.ToString();
    // The screens are built after the login because they are given the current connection, and
    // ResetConnection has replaced the earlier one.
    shop = ShopTemplates::BuildShop(*world.canvas, CurrentRootConnection());
    challenges = ChallengesTemplates::BuildScreen(*world.canvas, CurrentRootConnection());
    ranking = RankingTemplates::Build(*world.canvas, CurrentRootConnection());
    wheel = WheelTemplates::BuildWheel(*world.canvas, CurrentRootConnection());
    world.Step();
  }
  void TearDown() override {
    // The client hangs up before the server goes, and the step that follows lets the world deal
    // with the lost connection while it still exists.
    DynamicZull::Root().Connection->Disconnect();
    server.reset();
    world.Step();
    ChallengeRegistry::Unload();
  }

  // Steps the world between checks of the condition and returns false if it gives up, so callers
  // wrap it in ASSERT_TRUE.
  bool Pump(const std::function<bool()>& done) {
    return support::PumpUntil([&] { world.Step(); }, done);
  }
  bool Loading() { return world.panels.loading->IsShown(); }
  // Returns the server's own record and not a copy: a write here changes what the next request
  // meets. The lookup is not checked, so it needs the id that SetUp stores after the login.
  PlayerDbEntry& Server() { return *server->Players().Find(id); }
  // Ends a running reveal as its continue button does.
  void FinishReveal() {
    // A failed ASSERT leaves this helper only; the test that called it goes on.
    ASSERT_TRUE(world.reveal->IsRunning());
    test::MenuWorld::PressBack();
  }
  // Covers funds, unlocked items and completed quests; other fields, such as Kills or Offers, need
  // their own checks. Items are compared by their serialized bytes and by position, and the size
  // is asserted first so that the loop cannot index past the client's list.
  void ExpectSameAsServer() {
    EXPECT_EQ(world.Player().Funds->Coins, Server().Funds->Coins);
    EXPECT_EQ(world.Player().Funds->Gems, Server().Funds->Gems);
    ASSERT_EQ(world.Player().UnlockedItems.size(), Server().UnlockedItems.size());
    for (std::size_t i = 0; i < Server().UnlockedItems.size(); ++i) {
      EXPECT_EQ(world.Player().UnlockedItems[i].ToBytes(), Server().UnlockedItems[i].ToBytes()) << i;
    }
    EXPECT_EQ(world.Player().CompletedQuests, Server().CompletedQuests);
  }

  test::ShopWorld world;
  std::unique_ptr<support::StandInRootServer> server;
  std::string id;
  engine::Ref<ShopUI> shop;
  engine::Ref<ChallengesUI> challenges;
  engine::Ref<Ranking> ranking;
  engine::Ref<DailyRewards> wheel;
};

TEST_F(MenuRequests, ShopPurchasesLeaveTheDocumentAsTheServerKeepsIt) {
  // Both copies start with the same 1000 gems, so a difference found later comes from a purchase.
  Server().Funds->Gems = world.Player().Funds->Gems = 1000;
  shop->Show(true);
  ASSERT_TRUE(Pump([&] { return !Loading(); }));
  ASSERT_EQ(world.Player().Offers.size(), 4u);
  EXPECT_TRUE(shop->OfferTimerOn());

  shop->BuyGold(*GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold2), {0, 0});
  ASSERT_TRUE(Pump([&] { return !Loading(); }));
  ExpectSameAsServer();

  shop->BuyTreasure(TreasureRegistry::Instance()->GetTreasure(2));
  ASSERT_TRUE(Pump([&] { return world.reveal->IsRunning(); }));
  // The price is already paid while the reveal runs. The full comparison waits until the reveal
  // has ended, because the loot is applied to the client's document at that point.
  EXPECT_EQ(world.Player().Funds->Gems, Server().Funds->Gems);
  FinishReveal();
  ExpectSameAsServer();

  // The offer priced in gems.
  const OfferDbEntry offer = world.Player().Offers[2];
  shop->DoBuyOffer(offer);
  ASSERT_TRUE(Pump([&] { return world.reveal->IsRunning(); }));
  // The server marks the offer as used when it handles the purchase, before the client has
  // finished the reveal.
  EXPECT_TRUE(Server().Offers[2].Used);
  FinishReveal();
  ExpectSameAsServer();

  // A purchase the server refuses: its text, nothing changed.
  world.Player().Funds->Gems = 1000;
  // The client still counts 1000 gems and sends the request; the server, with 0, is the one to
  // refuse it.
  Server().Funds->Gems = 0;
  shop->BuyGold(*GoldRegistry::GetPackage(GOLD_PACKAGE_ID::Gold1), {0, 0});
  ASSERT_TRUE(Pump([&] { return world.panels.popUp->IsVisible(); }));
  EXPECT_EQ(world.panels.popUp->text->text(), "Not enough gems");
  EXPECT_EQ(world.Player().Funds->Gems, 1000);
}

TEST_F(MenuRequests, ChallengeRankingAndDailyRewardRoundTrips) {
  challenges->Show(true);
  challenges->StartChallenge(1);
  ASSERT_TRUE(Pump([&] { return world.Player().ActiveQuest->QuestID == 1; }));
  EXPECT_EQ(Server().ActiveQuest->QuestID, 1);
  EXPECT_EQ(world.Player().ActiveQuest->Expiration, Server().ActiveQuest->Expiration);
  // No match is played here to fulfil the challenge, so both copies are marked by hand; the server
  // has to find it fulfilled in its own record.
  Server().ActiveQuest->Fulfilled = world.Player().ActiveQuest->Fulfilled = true;
  challenges->CompleteChallenge(1);
  ASSERT_TRUE(Pump([&] { return world.Player().ActiveQuest->QuestID == 0; }));
  // Not every reward opens a reveal, and FinishReveal fails when none is running, hence the check.
  if (world.reveal->IsRunning()) FinishReveal();
  world.StepFor(3);  // a coin reward counts up first
  ExpectSameAsServer();

  challenges->StartChallenge(2);
  ASSERT_TRUE(Pump([&] { return world.Player().ActiveQuest->QuestID == 2; }));
  challenges->CancelChallenge(2);
  ASSERT_TRUE(Pump([&] { return world.Player().ActiveQuest->QuestID == 0; }));
  EXPECT_EQ(Server().ActiveQuest->QuestID, 0);

  // Set on the client alone, so the server can have the 42 only from the ranking request.
  world.Player().Kills = 42;
  ranking->LoadNShowRanking();
  ASSERT_TRUE(Pump([&] { return ranking->IsVisible(); }));
  EXPECT_EQ(Server().Kills, 42);  // the body the server read
  EXPECT_EQ(ranking->currentPlayer->orderText->text(), "1");
  // The logged-in player is the only one in the ranking, which also explains the order "1" above.
  ASSERT_EQ(ranking->Entries().size(), 1u);

  wheel->CollectReward();
  ASSERT_TRUE(Pump([&] { return wheel->IsVisible(); }));
  EXPECT_EQ(Server().DailyRewardCollectedCount, 1);
  EXPECT_GE(wheel->RewardPacket().TreasureID, 1);
  wheel->OnClickStop();
  // OnClickStop does not halt the wheel at once; the reward is looked at after the wheel has come
  // to rest.
  ASSERT_TRUE(Pump([&] { return !wheel->IsRotating(); }));
  if (world.reveal->IsRunning()) FinishReveal();
  world.StepFor(3);
  ExpectSameAsServer();
  // The second collection the same day is refused by the server.
  wheel->CollectReward();
  ASSERT_TRUE(Pump([&] { return world.panels.popUp->IsVisible(); }));
  EXPECT_EQ(world.panels.popUp->text->text(), "The reward is not ready yet!");
}

}  // namespace
}  // namespace Vellgard
