/*
 * Covers challenges from their text to the server exchange and the payout. The text tests edit a
 * base challenge and compare the assembled string. The Challenges fixture fills the registry with
 * five challenges, builds the list screen and its detail view, and writes the active quest
 * straight into the player's document. Start, cancel and complete put a request into the sent
 * list, and the test then answers it by index, so the order of requests decides which answer goes
 * where.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../shop/shop_world.h"
#include "game/game_settings/challenge_registry.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/ui/challenges/active_challenge_ui.h"
#include "game/ui/challenges/challenge_entry_ui.h"
#include "game/ui/challenges/challenges_templates.h"
#include "game/ui/chests/treasure_chest_cards.h"

namespace Vellgard {
namespace {

using Tessel::Networking::ResponseStatus;

// A complete base that tests override in part: 10 kills for 500 coins within 86400 seconds, which
// is 24 hours.
std::shared_ptr<ChallengeSettings> Challenge(std::int32_t id, ITEM_RARITY rarity, std::int32_t difficulty) {
  auto c = std::make_shared<ChallengeSettings>();
  c->challengeID = id;
  c->challengeName = "Challenge " + std::to_string(id);
  c->rarity = rarity;
  c->difficulty = difficulty;
  c->description = "Prove yourself.";
  c->objective = {CHALLENGE_OBJECTIVE::Kills, 10};
  c->reward = {CHALLENGE_REWARD::Coins, 500, 0};
  c->timeForCompletion = 86400;
  return c;
}

TEST(ChallengeText, IsBuiltFromItsParts) {
  test::MenuWorld world;
  // edit changes the base challenge; one flag adds the reward line, the other the description and
  // the time limit.
  struct Case {
    std::string name;
    std::function<void(ChallengeSettings&)> edit;
    bool withReward, withDetails;
    std::string text;
  };
  // Parts that are switched off leave no blank lines behind. 299 seconds make 299 / 60 = 4
  // minutes, cut and not rounded. An item reward shows the item's name, found by its category and
  // its id 40. An event of None adds an empty piece and a log line, which is checked after the
  // loop, and an empty objective gives a fixed text.
  const std::vector<Case> cases = {
      {"kills in a map, naked, with everything",
       [](ChallengeSettings& c) {
         c.map = SCENE_IDS::Valhalla;
         c.condition = CHALLENGE_CONDITION::Naked;
       },
       true, true,
       "Prove yourself.\n\nTask: Kill <b>10</b> warriors in Valhalla with <b>nothing equipped</b>\n\nReward: "
       "<b>500 gold</b>\n\n<i>You have 24 hours to complete this challenge.</i>"},
      {"one session, plain",
       [](ChallengeSettings& c) {
         c.objective = {CHALLENGE_OBJECTIVE::KillsInOneInstance, 3};
       },
       false, false, "Task: Kill <b>3</b> warriors in one session"},
      {"survive, truncated minutes",
       [](ChallengeSettings& c) {
         c.objective = {CHALLENGE_OBJECTIVE::SurviveTime, 299};
         c.reward = {CHALLENGE_REWARD::SilverChest, 0, 0};
       },
       true, false, "Task: Survive for <b>4</b> minutes\n\nReward: <b>Silver treasure chest</b>"},
      {"two events",
       [](ChallengeSettings& c) {
         c.objective = {CHALLENGE_OBJECTIVE::GameEvent, 0};
         c.requiredGameEvents = {GAME_EVENT_ID::JORMUNGANDR_3_ROUNDS, GAME_EVENT_ID::DRINK_20_MEADS};
         c.reward = {CHALLENGE_REWARD::Item, static_cast<std::int32_t>(ITEM_TYPE::MAIN_WEAPON), 40};
       },
       true, false,
       "Task: Survive <b>3</b> rounds and Drink <b>10</b> meads in one session\n\nReward: <b>Axe of Tyr</b>"},
      {"three events, one unknown",
       [](ChallengeSettings& c) {
         c.objective = {CHALLENGE_OBJECTIVE::GameEvent, 0};
         c.requiredGameEvents = {GAME_EVENT_ID::EAT_20_STEAKS, GAME_EVENT_ID::None,
                                 GAME_EVENT_ID::EAT_20_MUSHROOMS};
       },
       false, false,
       "Task: Eat <b>10</b> steaks in one session, , and Eat <b>10</b> mushrooms in one session"},
      {"no objective", [](ChallengeSettings& c) { c.objective = {}; }, false, false, "Task: No text set"},
  };
  for (const auto& c : cases) {
    auto settings = Challenge(1, ITEM_RARITY::Common, 1);
    c.edit(*settings);
    EXPECT_EQ(ChallengeEntryUI::ConstructChallengeText(*settings, c.withReward, c.withDetails), c.text)
        << c.name;
  }
  EXPECT_TRUE(world.log.Has("Invalid game event: None"));
}

TEST(ChallengeText, ReadableTimes) {
  // Whole hours, cut: 1800 / 3600 = 0 and 90000 / 3600 = 25. One full day still reads as 24 hours,
  // while 172800 seconds are given in days. Zero takes the singular.
  const std::vector<std::pair<std::int32_t, std::string>> table = {{1800, "0 hour"},    {3600, "1 hour"},
                                                                   {7200, "2 hours"},   {86400, "24 hours"},
                                                                   {90000, "25 hours"}, {172800, "2 days"}};
  for (const auto& [seconds, text] : table)
    EXPECT_EQ(ChallengeEntryUI::GetReadableTime(seconds), text) << seconds;
}

class Challenges : public testing::Test {
 protected:
  Challenges() {
    auto list = std::make_shared<ChallengeListSettings>();
    auto chest = Challenge(6, ITEM_RARITY::Common, 2);
    chest->reward = {CHALLENGE_REWARD::WoodenChest, 0, 0};
    // Given out of display order, with 6 and 9 equal in rarity and difficulty, so that both the
    // sorting and a tie can be seen.
    list->items = {Challenge(5, ITEM_RARITY::Rare, 1), chest, Challenge(7, ITEM_RARITY::Legendary, 1),
                   Challenge(8, ITEM_RARITY::Common, 1), Challenge(9, ITEM_RARITY::Common, 2)};
    // The registry is unloaded through a static call, so its state is shared between tests;
    // emptying it here and in the destructor keeps one test's list from reaching another.
    ChallengeRegistry::Unload();
    auto& registry = engine::GameObject::Create("Challenges").AddComponent<ChallengeRegistry>();
    registry.allItemList = list;
    screen = ChallengesTemplates::BuildScreen(*world.canvas, world.root);
    detail = ChallengesTemplates::BuildDetail(*world.canvas);
    world.Step();
  }
  ~Challenges() override { ChallengeRegistry::Unload(); }

  std::vector<std::int32_t> CardIds() {
    std::vector<std::int32_t> ids;
    for (const auto& card : screen->Entries()) ids.push_back(card->ChallengeID);
    return ids;
  }
  ActiveChallengeUI& Active() { return *screen->activeChallengeUI; }
  // Writes to the player's document only; a Show or Refresh has to follow before the screen is
  // checked. A negative secondsLeft gives a challenge that has already expired.
  void SetActive(std::int32_t id, bool fulfilled, double secondsLeft) {
    world.Player().ActiveQuest->QuestID = id;
    world.Player().ActiveQuest->Fulfilled = fulfilled;
    world.Player().ActiveQuest->Expiration = world.now.AddSeconds(secondsLeft);
  }

  test::ShopWorld world;
  engine::Ref<ChallengesUI> screen;
  engine::Ref<ChallengeDetail> detail;
};

TEST_F(Challenges, CardsAreOrderedByRarityThenDifficultyAndShowTheirState) {
  world.Player().CompletedQuests = {9};
  SetActive(5, false, 3600);
  screen->Show(true);
  // Common comes first: 8 with difficulty 1, then 6 and 9 with difficulty 2 in list order, then
  // the rare 5 and the legendary 7. The indexes below follow from this: 2 is the completed 9 and 3
  // the active 5.
  EXPECT_EQ(CardIds(), (std::vector<std::int32_t>{8, 6, 9, 5, 7}));
  const auto& completed = *screen->Entries()[2];
  EXPECT_EQ(completed.labelText->text(), "Completed");
  EXPECT_FLOAT_EQ(completed.slotImage->color.a, 0.5f);
  EXPECT_EQ(completed.itemImage->color, ItemCard::kUndiscovered);
  EXPECT_EQ(screen->Entries()[3]->labelText->text(), "Active");
  EXPECT_FALSE(screen->Entries()[0]->label->gameObject().activeSelf());
  EXPECT_EQ(screen->Entries()[1]->rewardImage->sprite, "chest_wooden");
  // While one is active no challenge can be started from its detail.
  screen->Entries()[0]->OnClick();
  EXPECT_TRUE(detail->IsVisible());
  EXPECT_FALSE(detail->startButton->interactable());
}

TEST_F(Challenges, MapImagesNamePicturesThatExist) {
  screen->Init();
  ASSERT_EQ(screen->MapSprites.Count(), 3u);
  for (const auto& [map, sprite] : screen->MapSprites) {
    SCOPED_TRACE(sprite);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(VELLGARD_SOURCE_DIR) / "content" /
                                                 "art" / (sprite + ".png")));
  }
}

TEST_F(Challenges, StartCancelAndCompleteGoThroughTheServer) {
  int updated = 0;
  // Counts updates over the whole test: the start, the cancel and the completion add up to the 3
  // checked at the end.
  auto sub = ChallengesUI::OnChallengesUpdated.Add([&] { ++updated; });
  screen->Show(true);
  screen->Entries()[0]->OnClick();
  ASSERT_TRUE(detail->startButton->interactable());
  detail->OnClickStart();
  EXPECT_FALSE(detail->IsVisible());
  ASSERT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.Op(0), ServerProtocolCodes::ROOT_CLIENT_STARTS_QUEST);
  EXPECT_EQ(world.root->Decrypted<IDPacket>(0).ID, 8);
  ActiveQuestDbEntry quest;
  quest.QuestID = 8;
  quest.Expiration = world.now.AddHours(24);
  world.AnswerEncrypted(0, quest);
  EXPECT_EQ(world.Player().ActiveQuest->QuestID, 8);
  EXPECT_TRUE(screen->activeChallengeGO->activeSelf());
  EXPECT_EQ(Active().progressText->text(), "0 / 10");
  EXPECT_EQ(Active().timerText->text(), "24:00:00");
  EXPECT_EQ(world.panels.toast->text->text(), "Challenge accepted!");

  // A second start is refused here.
  screen->StartChallenge(6);
  // Still one request: the refusal happens on the client, before anything is sent.
  EXPECT_EQ(world.root->sent.size(), 1u);
  EXPECT_EQ(world.panels.popUp->text->text(), "You already have one challenge active. Finish or cancel it.");

  Active().OnClickCancel();
  ASSERT_EQ(world.root->sent.size(), 2u);
  EXPECT_EQ(world.Op(1), ServerProtocolCodes::ROOT_CLIENT_CANCELS_QUEST);
  // The cancel request carries no id; with one active challenge at a time there is nothing to
  // choose.
  EXPECT_FALSE(world.root->sent[1].data.has_value());
  world.AnswerSuccess(1);
  EXPECT_EQ(world.Player().ActiveQuest->QuestID, 0);
  EXPECT_TRUE(screen->noChallengeActiveGO->activeSelf());

  // Completing a coin reward flies the coins in; they reach the document at the end.
  world.AddFunds();
  SetActive(8, true, 3600);
  // SetActive changed only the document, so the screen has to be refreshed before the complete
  // button is looked for.
  screen->Refresh();
  EXPECT_EQ(Active().timerText->text(), "Success!");
  EXPECT_TRUE(Active().completeButton->gameObject().activeSelf());
  Active().OnClickComplete();
  TreasureLootResultPacket coins;
  coins.Coins = 500;
  coins.Items.emplace();
  world.AnswerEncrypted(2, coins);
  EXPECT_EQ(world.Player().CompletedQuests, (std::vector<std::int32_t>{8}));
  // The quest counts as completed at once, but the 500 coins wait for the flight: 100 now, 600
  // after three seconds.
  EXPECT_EQ(world.Coins(), 100);
  world.StepFor(3);
  EXPECT_EQ(world.Coins(), 600);
  EXPECT_EQ(updated, 3);
  EXPECT_EQ(screen->Entries()[0]->labelText->text(), "Completed");
}

TEST_F(Challenges, ChestRewardOpensTheRevealAndFailuresShowTheText) {
  SetActive(6, true, 3600);
  screen->Show(true);
  screen->CompleteChallenge(6);
  // The bytes of a failed answer are the message itself, shown in the pop-up. The quest stays
  // active, so completing it can be tried again below.
  world.root->Answer(0, ResponseStatus::Failed, std::vector<std::uint8_t>{'N', 'o'});
  EXPECT_EQ(world.panels.popUp->text->text(), "No");
  EXPECT_TRUE(world.log.Has("Unable to complete challenge"));
  EXPECT_EQ(world.Player().ActiveQuest->QuestID, 6);

  screen->CompleteChallenge(6);
  TreasureLootResultPacket chest;
  chest.TreasureID = 77;  // a chest the registry does not hold
  chest.Coins = 20;
  chest.Items.emplace();
  world.AnswerEncrypted(1, chest);
  ASSERT_TRUE(world.reveal->IsRunning());
  // The 20 coins are held back while the reveal runs; the back key ends it and they arrive, 100 +
  // 20 = 120.
  EXPECT_EQ(world.Coins(), 100);
  test::MenuWorld::PressBack();
  EXPECT_EQ(world.Coins(), 120);
}

TEST_F(Challenges, ExpiredChallengeFailsAtOnceAndRaisesTheBadge) {
  // Ten seconds past its expiration, so the failure shows on opening without any time having to
  // pass.
  SetActive(5, false, -10);
  screen->Show(true);
  EXPECT_EQ(Active().timerText->text(), "<color=red>Failed.</color>");
  EXPECT_EQ(Active().progressText->text(), "Failed. Time is up.");
  screen->Hide();
  EXPECT_TRUE(screen->notifyIcon->gameObject().activeSelf());
  // Running out while shown.
  SetActive(5, false, 1);
  screen->Show(true);
  EXPECT_FALSE(Active().HasFailed());
  // 1.2 seconds outlast the one second that was left, so this failure comes while the screen is up
  // and not from Show.
  world.StepFor(1.2);
  EXPECT_TRUE(Active().HasFailed());
}

TEST_F(Challenges, ActiveChallengeTheRegistryDroppedStillDraws) {
  // 404 is not among the registered 5 to 9. With no settings to read, the progress falls back to 0
  // / 0.
  SetActive(404, false, 60);
  screen->Show(true);
  EXPECT_TRUE(world.log.Has("Challenge 404 not found!"));
  EXPECT_EQ(Active().progressText->text(), "0 / 0");
}

}  // namespace
}  // namespace Vellgard
