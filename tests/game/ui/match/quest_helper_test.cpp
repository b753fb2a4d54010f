/*
 * Tests the quest tracker, which takes from the active challenge what to count and how far,
 * follows the events of the match, and shows the count, DONE, EXPIRED or a warning. Challenge()
 * has to run before control is gained, because the tracker reads the challenge at that event. From
 * then on kill events, pickups and the stepped clock move the texts.
 */
#include "game/ui/match/quest_helper.h"

#include <gtest/gtest.h>

#include "game/player/kill_stat.h"
#include "match_ui_fixture.h"
#include "support/log_lines.h"

namespace Vellgard {
namespace {

class QuestHelperTest : public ::testing::Test, public test::MatchUiFixture {
 protected:
  QuestHelper& tracker = *panels.questHelper;

  // A challenge of the registry, replaced by the test's own definition.
  void Challenge(CHALLENGE_OBJECTIVE objective, std::int32_t value, std::vector<GAME_EVENT_ID> events = {},
                 CHALLENGE_CONDITION condition = CHALLENGE_CONDITION::None, double secondsLeft = 3600,
                 std::int32_t progress = 0) {
    auto c = std::make_shared<ChallengeSettings>();
    c->challengeID = 900;
    c->description = "Task";
    c->objective = {objective, value};
    c->requiredGameEvents = std::move(events);
    c->condition = condition;
    // A copy of the dictionary: entry 900 is added or replaced in it and the copy is set back, so
    // the registry's other challenges stay available.
    auto dictionary = ChallengeRegistry::Instance()->ChallengeDictionary();
    dictionary[900] = c;
    ChallengeRegistry::Instance()->SetChallengeDictionary(dictionary);
    document->ActiveQuest->QuestID = 900;
    document->ActiveQuest->Progress = progress;
    // May lie in the past: secondsLeft = -5 gives a challenge that ran out five seconds ago.
    document->ActiveQuest->Expiration = Tessel::Utils::DateTime::UtcNow().AddSeconds(secondsLeft);
  }
  std::string Progress() const { return tracker.progressText->text(); }
  std::string Task() const { return tracker.text->text(); }
};

TEST_F(QuestHelperTest, ObjectivesChooseWhatIsCountedAndTheGoal) {
  using L = QuestHelper::LISTENING_EVENT;
  using E = GAME_EVENT_ID;
  // The goal is not always the challenge's value: one food or drink event with value 20 counts to
  // 10, and two events together give a goal of 2 with nothing tracked. Kills goes on from the
  // stored progress, 7 / 10, while KillsInOneInstance ignores the stored 4 and starts at 0 / 5.
  struct Case {
    CHALLENGE_OBJECTIVE objective;
    std::int32_t value;
    std::vector<E> events;
    std::int32_t progress;
    L tracked;
    std::int32_t goal;
    const char* text;
  } cases[] = {
      {CHALLENGE_OBJECTIVE::GameEvent, 20, {E::EAT_20_MUSHROOMS}, 0, L::Mushroom, 10, "0 / 10"},
      {CHALLENGE_OBJECTIVE::GameEvent, 20, {E::EAT_20_STEAKS}, 0, L::Food, 10, "0 / 10"},
      {CHALLENGE_OBJECTIVE::GameEvent, 20, {E::DRINK_20_MEADS}, 0, L::Mead, 10, "0 / 10"},
      {CHALLENGE_OBJECTIVE::GameEvent, 1, {E::DRINK_20_MEADS, E::EAT_20_STEAKS}, 0, L::None, 2, "0 / 2"},
      {CHALLENGE_OBJECTIVE::SurviveTime, 300, {}, 0, L::Time, 300, "0 / 300"},
      {CHALLENGE_OBJECTIVE::KillsInOneInstance, 5, {}, 4, L::Kill, 5, "0 / 5"},
      {CHALLENGE_OBJECTIVE::Kills, 10, {}, 7, L::Kill, 10, "7 / 10"},
      {CHALLENGE_OBJECTIVE::Unset, 0, {}, 0, L::None, 0, "<color=green>DONE</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The same tracker serves all the cases, so it is reset before it is given the next challenge.
    tracker.ResetQuestHelper();
    Challenge(c.objective, c.value, c.events, CHALLENGE_CONDITION::None, 3600, c.progress);
    PlayerControllerClient::OnClientControlGained.Invoke(*player);
    EXPECT_TRUE(tracker.IsVisible());
    EXPECT_EQ(tracker.ListeningEvent(), c.tracked);
    EXPECT_EQ(tracker.Goal(), c.goal);
    // A goal of 0 is reached at once, which is why the Unset case reads DONE with nothing counted.
    EXPECT_EQ(Progress(), c.text);
    EXPECT_EQ(Task(), "Task");
  }
}

TEST_F(QuestHelperTest, KillsAndPickupsCountTowardDone) {
  Challenge(CHALLENGE_OBJECTIVE::Kills, 10, {}, CHALLENGE_CONDITION::None, 3600, 7);
  Spawn();
  // The 7 stored kills and the event's 2 make 9 / 10. The next event reaches the goal, and DONE
  // replaces the numbers.
  KillStat::OnClientKillUpdated.Invoke(2);
  EXPECT_EQ(Progress(), "9 / 10");
  KillStat::OnClientKillUpdated.Invoke(3);
  EXPECT_EQ(Progress(), "<color=green>DONE</color>");

  tracker.ResetQuestHelper();
  Challenge(CHALLENGE_OBJECTIVE::GameEvent, 20, {GAME_EVENT_ID::EAT_20_MUSHROOMS});
  Spawn();
  // Only the tracked kind of pickup counts, so mead and coins leave a mushroom task at 0.
  tracker.OnRuntimeCollectibleCollected(CollectableCollisionResult::Mead);
  tracker.OnRuntimeCollectibleCollected(CollectableCollisionResult::Coin);
  EXPECT_EQ(Progress(), "0 / 10");
  tracker.OnRuntimeCollectibleCollected(CollectableCollisionResult::Mushrooms);
  EXPECT_EQ(Progress(), "1 / 10");
  PlayerControllerClient::OnClientControlLost.Invoke();
  // Once control is lost pickups are ignored, but the count reached so far stays on show.
  tracker.OnRuntimeCollectibleCollected(CollectableCollisionResult::Mushrooms);
  EXPECT_EQ(Progress(), "1 / 10");
}

TEST_F(QuestHelperTest, SurvivalSecondsTrailByOneAndRefreshOnceASecond) {
  Challenge(CHALLENGE_OBJECTIVE::SurviveTime, 300);
  Spawn();
  StepFor(0.5);
  EXPECT_EQ(Progress(), "0 / 300");  // timer started at -1 s
  // 3.5 s have passed in all; counted from -1 that makes 2.5, cut to 2.
  StepFor(3.0);
  EXPECT_EQ(Progress(), "2 / 300");
}

TEST_F(QuestHelperTest, TheLastHundredSecondsCountDownToExpired) {
  Challenge(CHALLENGE_OBJECTIVE::Kills, 10, {}, CHALLENGE_CONDITION::None, 101.5);
  Spawn();
  StepFor(0.5);
  EXPECT_EQ(Task(), "Task");  // 101 s cut to a whole number, still above 100
  StepFor(1.0);
  EXPECT_EQ(Task(), "Task <color=red>100</color>");
  // 1.7 s in there are 99.8 s left, yet the text still says 100, because it is rewritten once a
  // second and not in each frame.
  StepFor(0.2);
  EXPECT_EQ(Task(), "Task <color=red>100</color>");
  StepFor(1.0);
  EXPECT_EQ(Task(), "Task <color=red>99</color>");
  StepFor(100.0);
  EXPECT_EQ(Progress(), "<color=red>EXPIRED</color>");
  // Expiry is told in the progress text, and the red countdown is taken off the task again.
  EXPECT_EQ(Task(), "Task");
  // A kill that comes after expiry must not bring the numbers back.
  KillStat::OnClientKillUpdated.Invoke(9);
  EXPECT_EQ(Progress(), "<color=red>EXPIRED</color>");
}

TEST_F(QuestHelperTest, ExpiredOrConditionedChallengesShowNoProgress) {
  Challenge(CHALLENGE_OBJECTIVE::Kills, 10, {}, CHALLENGE_CONDITION::None, -5);
  // Created before Spawn, since the message is logged when control is gained.
  vellgard_test::LogLines log;
  Spawn();
  EXPECT_TRUE(log.Has("Challenge expired."));
  EXPECT_FALSE(tracker.IsVisible());

  Challenge(CHALLENGE_OBJECTIVE::Kills, 10, {}, CHALLENGE_CONDITION::Naked);
  // A worn torso item breaks the Naked condition. Unlike an expired challenge, this one keeps the
  // tracker visible, with a warning in place of the progress.
  document->Inventory->Torso = 4;
  Spawn();
  EXPECT_TRUE(tracker.IsVisible());
  EXPECT_EQ(Task(), "Task <color=red>Conditions not met.</color>");
  EXPECT_EQ(Progress(), "");
  KillStat::OnClientKillUpdated.Invoke(3);
  EXPECT_EQ(Progress(), "");
}

}  // namespace
}  // namespace Vellgard
