/*
 * Tests the lookup of titles by kill count and the ranking screen that loads the top players from
 * the server. The screen tests ask for the ranking, then play the server by answering the recorded
 * request by its index, and read the rows, the player's own entry and the log. A second load in
 * the same test checks what happens to the rows already there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shop/shop_world.h"
#include "game/network/root_master_server/ranking_packet.h"
#include "game/ui/ranking/ranking_player_entry.h"
#include "game/ui/ranking/ranking_templates.h"

namespace Vellgard {
namespace {

using Tessel::Networking::ResponseStatus;

TEST(RankLookups, FollowTheKillTable) {
  struct Case {
    std::int32_t kills;
    std::string title;
    RANK next;
  };
  // Pairs on both sides of a limit show that the limit belongs to the higher title: 99 kills is
  // still a Shieldbearer, 100 a Veteran Raider. The highest title has itself as the next one.
  const std::vector<Case> cases = {{0, "Shieldbearer", RANK::Veteran_Raider},
                                   {99, "Shieldbearer", RANK::Veteran_Raider},
                                   {100, "Veteran Raider", RANK::Berserk},
                                   {9999, "Berserk", RANK::Valkyries_Champion},
                                   {10000, "Valkyrie's Champion", RANK::Vellgards_Herald},
                                   {100000, "Vellgard's Herald", RANK::Odins_Avatar},
                                   {1000000, "Odin's Avatar", RANK::Odins_Avatar},
                                   {5000000, "Odin's Avatar", RANK::Odins_Avatar}};
  for (const auto& c : cases) {
    EXPECT_EQ(Ranking::GetRankStringFromRank(Ranking::GetRankFromKills(c.kills)), c.title) << c.kills;
    EXPECT_EQ(Ranking::GetNextRankFromKills(c.kills), c.next) << c.kills;
  }
}

PlayerDbSimplified Top(std::string name, std::int32_t kills) {
  PlayerDbSimplified p;
  p.Name = std::move(name);
  p.Kills = kills;
  p.Hair = 2;
  return p;
}

class RankingScreen : public testing::Test {
 protected:
  RankingScreen() {
    ranking = RankingTemplates::Build(*world.canvas, world.root);
    world.Step();
  }
  // Answers request i, counted from 0 in the order sent. The place is the player's own, and 0
  // means none. TopPlayers has to be created before its list can be filled.
  void Answer(std::size_t i, std::int32_t place, std::vector<PlayerDbSimplified> top) {
    RankingPacket packet;
    packet.CurrentPlayerOrder = place;
    packet.TopPlayers.emplace();
    packet.TopPlayers->Items = std::move(top);
    world.AnswerEncrypted(i, packet);
  }
  // at() throws for a missing row instead of reading past the list.
  RankingPlayerEntry& Row(std::size_t i) { return *ranking->Entries().at(i); }

  // Declared before the ranking, so the world is ready when the screen is built and outlives the
  // reference to it.
  test::ShopWorld world;
  engine::Ref<Ranking> ranking;
};

TEST_F(RankingScreen, LoadsTopPlayersWithMedalsTitlesAndTheOwnProgress) {
  world.Player().Kills = 99;
  ranking->LoadNShowRanking();
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.Op(0), ServerProtocolCodes::ROOT_CLIENT_REQUESTS_TOP_PLAYERS);
  // The body is the player's own kill count in four bytes.
  EXPECT_EQ(*world.root->sent[0].data, (std::vector<std::uint8_t>{0, 0, 0, 99}));  // plain, big-endian
  EXPECT_EQ(world.panels.loading->text->text(), "Loading top players");
  // The screen stays hidden until the answer arrives.
  EXPECT_FALSE(ranking->IsVisible());
  Answer(0, 7, {Top("<b>Loki</b>", 150000), Top("Freya", 2000), Top("Thor", 1000), Top("Baldr", 120)});
  EXPECT_TRUE(ranking->IsVisible());
  ASSERT_EQ(ranking->Entries().size(), 4u);
  // The first three places show a medal in place of the number; the fourth shows its number.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Row(i).orderImage->gameObject().activeSelf()) << i;
    EXPECT_FALSE(Row(i).orderText->gameObject().activeSelf()) << i;
  }
  EXPECT_EQ(Row(0).orderImage->sprite, "medal_1");
  EXPECT_TRUE(Row(3).orderText->gameObject().activeSelf());
  EXPECT_EQ(Row(3).orderText->text(), "4");
  // A name is the player's own text: shown as it is, never as markup.
  EXPECT_EQ(Row(0).nameTxt->VisibleText(), "<b>Loki</b>");
  EXPECT_EQ(Row(0).rankTxt->text(), "<size=30><i>Vellgard's Herald</i></size>");
  EXPECT_EQ(Row(0).killsTxt->text(), "150000");
  EXPECT_EQ(ranking->currentPlayer->orderText->text(), "7");
  // 99 kills out of the 100 that the next title needs, so the slider stands at 0.99.
  EXPECT_EQ(ranking->currentPlayerKillProgress->text(), "99/100");
  EXPECT_NEAR(ranking->currentPlayerKillProgressSlider->value(), 0.99, 1e-4);
  EXPECT_TRUE(world.log.Has("Ranking loaded."));

  // A reload takes the rows from the pool, and shows only the new ones.
  ranking->Hide();
  // At the highest title there is no further limit to reach, so the progress shows that title's
  // own limit and a full slider.
  world.Player().Kills = 1000000;
  ranking->LoadNShowRanking();
  Answer(1, 0, {Top("Odin", 3000000), Top("Loki", 10)});
  ASSERT_EQ(ranking->Entries().size(), 2u);
  // Four rows were made by the first load; two are in use and two wait in the pool, which keeps
  // the child count at 4.
  EXPECT_EQ(ranking->PoolSize(), 2u);
  EXPECT_EQ(Row(0).nameTxt->VisibleText(), "Odin");
  EXPECT_EQ(ranking->topPlayersT->childCount(), 4u);  // no new row objects
  EXPECT_EQ(ranking->currentPlayerKillProgress->text(), "1000000/1000000");
  EXPECT_FLOAT_EQ(ranking->currentPlayerKillProgressSlider->value(), 1);
  // A player the server does not place.
  EXPECT_EQ(ranking->currentPlayer->orderText->text(), "-");
  EXPECT_TRUE(world.log.Has("Player has no place in the ranking: 0"));
}

TEST_F(RankingScreen, FailureKeepsTheRowsAndShowsTheText) {
  ranking->LoadNShowRanking();
  Answer(0, 1, {Top("Freya", 2000)});
  ranking->Hide();
  ranking->LoadNShowRanking();
  // The failure carries plain, unencrypted text, and the message popup shows just that text.
  world.root->Answer(1, ResponseStatus::Failed, std::vector<std::uint8_t>{'B', 'u', 's', 'y'});
  EXPECT_FALSE(ranking->IsVisible());
  // The one row from the first load is still there, although the screen stays hidden.
  EXPECT_EQ(ranking->Entries().size(), 1u);
  EXPECT_EQ(world.panels.popUp->text->text(), "Busy");
  EXPECT_TRUE(world.log.Has("Unable to load top players"));
}

}  // namespace
}  // namespace Vellgard
