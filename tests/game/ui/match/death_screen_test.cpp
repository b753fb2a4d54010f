/*
 * Plays the death screen from the moment of dying to the return to the client scene. ShowDeath
 * brings the run's own numbers and SetDeathSummary the server's, in either order, and the screen
 * judges the bests once it has both. Stepping the clock then passes the opening and runs the
 * reward bar, which stops at a milestone for a chest or ends with the Continue button. The
 * fixture's services record calls and hold back the end of a chest reveal, so a test decides when
 * it finishes.
 */
#include <gtest/gtest.h>

#include "game/network/game_server/death_summary_packet.h"
#include "game/ui/match/dying_manager.h"
#include "match_ui_fixture.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

using Calls = std::vector<std::string>;

// The members are public because the plain TEST below is not derived from this class and still
// calls Summary.
class DeathScreenTest : public ::testing::Test, public test::MatchUiFixture {
 public:
  // Both references bind after the MatchUiFixture base has built the panels, and bar needs screen
  // to be declared before it.
  DyingManager& screen = *panels.dyingManager;
  KillRewardUI& bar = *screen.killRewardUI;

  // Builds a summary whose killer id and tagged name have known results on the screen. Each id in
  // chests becomes a treasure worth 5 coins.
  static DeathSummaryPacket Summary(std::int32_t seconds, std::vector<std::int32_t> chests = {}) {
    DeathSummaryPacket s;
    s.DeathTime = seconds;
    s.KillingBlueprint = -4;
    s.AttackerName = "<b>Ivar</b>";
    s.AttackerTotalKills = 31;
    s.Advice = "Keep your shield up.";
    for (auto id : chests) {
      TreasureLootResultPacket loot;
      loot.TreasureID = id;
      loot.Coins = 5;
      s.TreasureRewards.Items.push_back(loot);
    }
    return s;
  }
  bool Shown(const engine::Ref<ui::Button>& b) const { return b->gameObject().activeSelf(); }
  std::string Text(const engine::Ref<ui::Label>& l) const { return l->text(); }
  // Lets the opening (no animation event comes) and one bar run pass.
  void RunBar() { StepFor(screen.animationLength + KillRewardUI::ANIMATION_DURATION + 0.1); }
};

TEST(DeathScreenInputs, StatsAndSummaryInEitherOrderGiveTheSameScreen) {
  for (bool summaryFirst : {false, true}) {
    SCOPED_TRACE(summaryFirst);
    test::MatchUiFixture world;
    DyingManager& screen = *world.panels.dyingManager;
    const auto text = [](const engine::Ref<ui::Label>& l) { return l->text(); };
    if (summaryFirst) screen.SetDeathSummary(DeathScreenTest::Summary(125));
    // A summary alone must not announce a best, because the kills and coins to compare are not
    // known yet.
    EXPECT_EQ(text(screen.bestText), "");
    screen.ShowDeath({4, 12, 30});
    if (!summaryFirst) {
      EXPECT_EQ(text(screen.bestText), "");
      EXPECT_FALSE(screen.killsBestFocus->activeSelf());
      screen.SetDeathSummary(DeathScreenTest::Summary(125));
    }
    EXPECT_TRUE(screen.IsVisible());
    EXPECT_EQ(text(screen.killsText), "4");
    EXPECT_EQ(text(screen.coinsText), "12");
    // The time comes from the summary: 125 s is 2 x 60 + 5. The third number given to ShowDeath
    // does not appear here.
    EXPECT_EQ(text(screen.deathTimeText), "00:02:05");
    EXPECT_EQ(text(screen.bestText), "New best time, kills, and coins!");
    EXPECT_TRUE(screen.killsBestFocus->activeSelf());
    EXPECT_EQ(text(screen.causeOfDeathText), "Smacked by a shield");
    EXPECT_EQ(screen.otherPlayer->nameText->VisibleText(), "<b>Ivar</b>");  // a name shows as typed
    EXPECT_EQ(text(screen.otherPlayer->killText), "31");
    EXPECT_EQ(text(screen.adviceText), "Keep your shield up.");
    // The advice is filled in already but stays hidden, as do both buttons, until the reward bar
    // has had its turn.
    EXPECT_FALSE(screen.adviceGO->activeSelf());
    EXPECT_FALSE(screen.continueButton->gameObject().activeSelf());
    EXPECT_FALSE(screen.collectButton->gameObject().activeSelf());
    // The count is static, so finding 1 in both passes also means that it starts over with a new
    // world.
    EXPECT_EQ(DyingManager::DiedCount(), 1);
    EXPECT_EQ(world.document->Funds->Coins, 12);  // the run's coins are credited when the screen opens
  }
}

TEST_F(DeathScreenTest, BestsNeedToBeatTheStoredOnesAndZeroKillsNeverCount) {
  struct Case {
    std::int32_t bestTime, bestKills, bestCoins;
    std::int32_t time, kills, coins;
    const char* text;
    bool timeMark, killsMark, coinsMark;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, "", false, false, false},
      {100, 5, 9, 100, 5, 9, "", false, false, false},
      {100, 5, 9, 101, 5, 9, "New best time!", true, false, false},
      {100, 5, 9, 10, 6, 9, "New best kills!", false, true, false},
      {100, 5, 9, 10, 2, 10, "New best coins!", false, false, true},
      {100, 5, 9, 101, 6, 0, "New best time and kills!", true, true, false},
      {100, 5, 9, 101, 0, 10, "New best time and coins!", true, false, true},
      {100, 5, 9, 1, 6, 10, "New best kills and coins!", false, true, true},
  };
  // A value has to be higher than the stored one, as a tie is no best. In the row {100, 5, 9, 10,
  // 6, 9} the time 10 is below 100, the kills 6 beat 5 and the coins tie at 9, so just the kills
  // are marked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    settings.SetInt(DyingManager::BEST_TIME_KEY, c.bestTime);
    settings.SetInt(DyingManager::BEST_KILLS_KEY, c.bestKills);
    settings.SetInt(DyingManager::BEST_COINS_KEY, c.bestCoins);
    screen.ShowDeath({c.kills, c.coins, 1});
    screen.SetDeathSummary(Summary(c.time));
    EXPECT_EQ(Text(screen.bestText), c.text);
    EXPECT_EQ(screen.timeBestFocus->activeSelf(), c.timeMark);
    EXPECT_EQ(screen.killsBestFocus->activeSelf(), c.killsMark);
    EXPECT_EQ(screen.coinsBestFocus->activeSelf(), c.coinsMark);
    // A new best is stored before the player leaves the screen: 6 in a row that beats 5, otherwise
    // the old number stays.
    EXPECT_EQ(DyingManager::BestKills(), c.killsMark ? c.kills : c.bestKills);
    screen.OnClickTryAgain();
    // Trying again takes the account out of the game, and ShowDeath does nothing outside a match,
    // so the next row needs this set back.
    account->SetIsInGame(true);
  }
}

TEST_F(DeathScreenTest, OutsideAMatchNothingHappens) {
  account->SetIsInGame(false);
  screen.ShowDeath({3, 3, 3});
  EXPECT_FALSE(screen.IsVisible());
  EXPECT_EQ(DyingManager::DiedCount(), 0);
  EXPECT_EQ(document->Funds->Coins, 0);
}

TEST_F(DeathScreenTest, TwoChestsRunTheBarMilestoneByMilestone) {
  // Six earlier kills and ten from this run take the bar from 6 to 16. It passes the milestones 7
  // and 12, one for each chest, and ends on the way to 20.
  document->Kills = 6;
  screen.ShowDeath({10, 0, 1});
  screen.SetDeathSummary(Summary(60, {1, 2}));
  StepFor(screen.animationLength + 0.1);
  EXPECT_TRUE(bar.TimerOn());  // the bar starts without the animation's event
  EXPECT_EQ(bar.StartValue(), 6);
  EXPECT_EQ(bar.FinishValue(), 7);
  EXPECT_EQ(bar.TargetKillCount(), 7);
  // Reaching 7 stops the bar. Collect appears instead of Continue because a chest is waiting.
  RunBar();
  EXPECT_EQ(Text(bar.text), "7/7");
  EXPECT_TRUE(Shown(screen.collectButton));
  EXPECT_FALSE(Shown(screen.continueButton));
  EXPECT_TRUE(screen.adviceGO->activeSelf());

  const struct {
    std::int32_t start, finish, target;
    bool continueShown;
  } steps[] = {{7, 12, 12, false}, {12, 16, 20, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.start);
    TapOn(screen.collectButton->gameObject());
    ASSERT_EQ(services->openReveals.size(), 1u);
    // A chest stays in the list until its reveal has ended, so two are left during the first
    // reveal and one during the second.
    EXPECT_EQ(screen.TreasureKillRewards().size(), 2u - (step.start == 7 ? 0 : 1));
    // The callback is copied out because clearing the list destroys the stored one. Clearing
    // before the call leaves room for exactly one new reveal at the next tap.
    auto finish = services->openReveals.front();
    services->openReveals.clear();
    finish();
    EXPECT_FALSE(Shown(screen.collectButton));
    EXPECT_EQ(bar.StartValue(), step.start);
    EXPECT_EQ(bar.FinishValue(), step.finish);
    EXPECT_EQ(bar.TargetKillCount(), step.target);
    RunBar();
    EXPECT_EQ(Text(bar.text), std::to_string(step.finish) + "/" + std::to_string(step.target));
    EXPECT_EQ(Shown(screen.continueButton), step.continueShown);
    EXPECT_EQ(Shown(screen.collectButton), !step.continueShown);
  }
  EXPECT_EQ(services->calls, (Calls{"reveal 1 found", "reveal 2 found"}));
  EXPECT_EQ(document->Funds->Coins, 10);  // each chest's coins come in when its reveal ends
}

TEST_F(DeathScreenTest, TheBarEasesAndRoundsHalvesToEven) {
  // A half goes to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where ordinary rounding would
  // give 1 and 3. Values off the half, such as 2.51, round as usual.
  for (const auto& [value, rounded] : std::vector<std::pair<float, int>>{
           {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.51f, 3}, {6.49f, 6}, {7.5f, 8}}) {
    EXPECT_EQ(KillRewardUI::RoundHalfToEven(value), rounded) << value;
  }
  document->Kills = 0;
  screen.ShowDeath({2, 0, 1});
  screen.SetDeathSummary(Summary(1));
  StepFor(screen.animationLength + 1.0);  // about half of the bar's run: eased to the middle
  // The bar runs from 0 to 2 kills towards a target of 3. Halfway it stands at 1 of 3, and the
  // tolerance allows for the run not being exactly at its middle.
  EXPECT_NEAR(bar.slider->value(), 1.0f / 3.0f, 0.06f);
  EXPECT_EQ(Text(bar.text), "1/3");
}

TEST_F(DeathScreenTest, PastTheLastMilestoneTheButtonsStillCome) {
  for (std::int32_t chests : {0, 1}) {
    SCOPED_TRACE(chests);
    // Set anew in both passes, because leaving the match adds the run's kills to the total.
    document->Kills = 125000;
    screen.ShowDeath({1, 0, 1});
    screen.SetDeathSummary(Summary(1, chests ? std::vector<std::int32_t>{3} : std::vector<std::int32_t>{}));
    vellgard_test::LogLines log;
    StepFor(screen.animationLength + 0.1);
    EXPECT_TRUE(log.Has("No more rewards."));
    // With no milestone left the bar hides and no run is waited for, so the right button must be
    // up 0.1 s after the opening.
    EXPECT_FALSE(bar.gameObject().activeSelf());
    EXPECT_EQ(Shown(screen.continueButton), chests == 0);
    EXPECT_EQ(Shown(screen.collectButton), chests == 1);
    if (chests) {
      screen.OnClickCollect();
      // Calls the stored end of the reveal. No chest and no milestone remain, so Continue follows
      // at once.
      services->openReveals.front()();
      EXPECT_TRUE(Shown(screen.continueButton));
    }
    screen.OnClickTryAgain();
    account->SetIsInGame(true);
    services->openReveals.clear();
  }
}

TEST_F(DeathScreenTest, TryAgainBooksTheRunAndLeavesTheMatchInOrder) {
  // Spawning and adding a log line give the checks at the end something to clear, as they would
  // pass on panels that were never up.
  Spawn();
  panels.gameLog->AddLog("Ivar", "Ragnar", GameLogType::Death);
  document->Kills = 2;
  screen.ShowDeath({3, 5, 20});
  screen.SetDeathSummary(Summary(90));
  RunBar();
  vellgard_test::LogLines log;
  TapOn(screen.continueButton->gameObject());
  EXPECT_TRUE(log.Has("AdsManager.Instance = null"));
  // The whole list is compared, so the order is fixed: the run is ended first, the world is
  // cleared, and the scene changes after the game has been left.
  EXPECT_EQ(services->calls, (Calls{"click", "ended died", "zoom out", "sectors", "collectables", "corpses",
                                    "leave game", "scene Client"}));
  // The 2 kills stored before plus the 3 of this run.
  EXPECT_EQ(document->Kills, 5);
  EXPECT_FALSE(account->IsInGame());
  EXPECT_FALSE(screen.IsVisible());
  EXPECT_FALSE(panels.gameLog->IsVisible());
  EXPECT_TRUE(panels.gameLog->ActiveLogs().empty());
  EXPECT_FALSE(panels.leaderBoard->IsShown());
  EXPECT_FALSE(panels.questHelper->IsVisible());
}

TEST(CauseOfDeath, ReadsTheTableTheProjectileOrTheWeapon) {
  test::MatchUiFixture world;
  // Several ids may share a text, as 70 and -2 do for burning and 69 and -3 for drowning. An id
  // like 4242 still yields a text.
  const std::pair<std::int32_t, const char*> cases[] = {
      {60, "Smashed by a morning star"},
      {65, "Crushed by a bludgeon"},
      {71, "Poisoned"},
      {74, "Blood Loss"},
      {69, "Drowned"},
      {70, "Burned to death"},
      {-2, "Burned to death"},
      {-3, "Drowned"},
      {-4, "Smacked by a shield"},
      {1, "Cut down by a sword"},
      {4, "Axe to the face"},
      {7, "Dagger to the back"},
      {6, "Impaled by a spear"},
      {8, "Flying knife to the chest"},
      {9, "Pierced by an arrow"},
      {10, "Flying axe to the chest"},
      {11, "Hit by a thrown stone"},
      {3, "Uknown cause of death"},
      {4242, "Unknown cause of death"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(DyingManager::GetCauseOfDeath(id), text) << id;
}

}  // namespace
}  // namespace Vellgard
