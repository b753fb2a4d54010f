/*
 * Takes the daily reward from the button through the server's reply to the spin, the stop and the
 * payout. Collect makes the reward due, clicks the button and answers the request, which starts
 * the wheel when the reply is valid; the test then stops it or closes it. Coins are paid at once
 * without the funds bar, gems after a count-up with it, and items through the reveal. Random
 * numbers come from a queue in the fixture, so a test chooses whether a spin overshoots.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../shop/shop_world.h"
#include "game/ui/chests/treasure_chest_cards.h"
#include "game/ui/wheel/wheel_templates.h"

namespace Vellgard {
namespace {

using Tessel::Utils::DateTime;

class DailyWheel : public testing::Test {
 protected:
  DailyWheel() {
    wheel = WheelTemplates::BuildWheel(*world.canvas, world.root);
    button = WheelTemplates::BuildButton(*world.canvas, *wheel);
    // Takes numbers from the front of the queue and falls back to 0.9, which gives no overshoot.
    // Tests that queue nothing therefore stop exactly on the slot.
    wheel->random01 = [this] {
      const float v = draws.empty() ? 0.9f : draws.front();
      if (!draws.empty()) draws.pop_front();
      return v;
    };
    world.Step();
  }
  // Collects a reward of the slot; the wheel then spins.
  void Collect(std::int32_t slot, std::int32_t coins, std::int32_t gems,
               std::vector<TreasureItemLootResult> items = {}) {
    // A time in the past makes the reward due, whatever an earlier collection set. The button has
    // to be refreshed before the click to take this in.
    world.Player().NextTimeCollectedDailyReward = world.now.AddSeconds(-1);
    button->Refresh();
    button->OnClick();
    ASSERT_FALSE(world.root->sent.empty());
    TreasureLootResultPacket packet;
    packet.TreasureID = slot;
    packet.Coins = coins;
    packet.Gems = gems;
    packet.Items.emplace();
    packet.Items->Items = std::move(items);
    // Earlier requests stay in the record, so the newest one is the one to answer.
    world.AnswerEncrypted(world.root->sent.size() - 1, packet);
  }
  float Angle() { return wheel->objectToRotate->localEulerAngles().z; }
  void StepUntilStopped() {
    // The limit turns a wheel that does not stop into a failed test instead of an endless loop.
    for (int i = 0; i < 3000 && wheel->IsRotating(); ++i) world.Step();
    ASSERT_FALSE(wheel->IsRotating());
  }

  // Declared first because the wheel and the button are built on its canvas and connection; it is
  // also destroyed last.
  test::ShopWorld world;
  engine::Ref<DailyRewards> wheel;
  engine::Ref<DailyRewardButton> button;
  std::deque<float> draws;
};

TEST_F(DailyWheel, StopTurnsTheShortestWayPlusAFullTurnAtMost450Degrees) {
  struct Case {
    std::int32_t slot;  // the target is (slot - 1) * 45
    float at, remaining;
  };
  // Slot 4 has its target at 135. From 35 the way is 100 and is used as it is; from 55 it is 80,
  // so a full turn makes it 440. For slot 8 at 315, the shortest way from 10 is -55, and 360 more
  // gives 305.
  const std::vector<Case> cases = {{1, 0, 360},  {4, 35, 100}, {4, 55, 440},
                                   {8, 10, 305}, {2, 0, 405},  {5, 0, 180}};
  for (const auto& c : cases) {
    Collect(c.slot, 100, 0);
    // Set after the spin has begun, so the stop is worked out from exactly this angle.
    wheel->objectToRotate->SetLocalEulerAngles({0, 0, c.at});
    wheel->OnClickStop();
    EXPECT_NEAR(wheel->RemainingRotation(), c.remaining, 0.01) << c.slot << " from " << c.at;
    StepUntilStopped();
    EXPECT_NEAR(Angle(), wheel->TargetRotationZ(), 0.01);
    world.StepFor(3);
  }
}

TEST_F(DailyWheel, RewardTimeEqualToNowIsNotReadyYet) {
  world.Player().NextTimeCollectedDailyReward = world.now;
  button->Refresh();
  EXPECT_FALSE(button->ReadyToBeCollected());
  EXPECT_TRUE(button->countdownGO->activeSelf());
  button->OnClick();
  EXPECT_EQ(world.panels.popUp->text->text(), "The reward is not ready yet!");
  EXPECT_TRUE(world.root->sent.empty());
  // A ten-millionth of a second past the due time is enough, so the reward is ready strictly after
  // that time and not at it.
  world.now = world.now.AddSeconds(0.0000001);
  button->Refresh();
  EXPECT_TRUE(button->ReadyToBeCollected());
  EXPECT_TRUE(button->collectGO->activeSelf());
}

TEST_F(DailyWheel, ClosingDuringTheSpinStillPaysTheReward) {
  const std::int32_t before = world.Coins();
  Collect(6, 70, 0);
  ASSERT_TRUE(wheel->IsRotating());
  // Closing stands in for the stop: it ends the rotation, and without a funds bar the 70 coins are
  // there at once.
  wheel->Show(false);
  EXPECT_FALSE(wheel->IsRotating());
  EXPECT_FALSE(wheel->IsVisible());
  EXPECT_EQ(world.Coins(), before + 70);
}

TEST_F(DailyWheel, ButtonHidesBeforeItsTutorialStageAndShowsFromIt) {
  world.tutorial->stage = ITutorialProgress::DailyRewardStage - 1;
  button->Refresh();
  EXPECT_FALSE(button->gameObject().activeSelf());
  world.tutorial->stage = ITutorialProgress::DailyRewardStage;
  button->Refresh();
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(DailyWheel, OvershootingSpinComesBackToTheSlotAndGemsFlyIn) {
  int collected = 0;
  auto sub = DailyRewards::OnDailyRewardCollected.Add([&] { ++collected; });
  world.tutorial->stage = ITutorialProgress::DailyRewardStage;
  world.AddFunds();
  Collect(3, 0, 5);
  EXPECT_EQ(world.Op(0), ServerProtocolCodes::ROOT_CLIENT_COLLECTS_DAILY_REWARD);
  EXPECT_EQ(world.root->Cipher().Decrypt(*world.root->sent[0].data, *world.root->key),
            std::vector<std::uint8_t>{0});
  ASSERT_TRUE(wheel->IsVisible());
  EXPECT_TRUE(wheel->IsRotating());
  EXPECT_EQ(wheel->TargetRotationZ(), 90);
  // The event, the tutorial step and the next due time follow from the reply, before the wheel is
  // stopped.
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(world.tutorial->finished, 1);
  EXPECT_TRUE(button->countdownGO->activeSelf());
  EXPECT_EQ(world.Player().NextTimeCollectedDailyReward, world.now.AddHours(24));

  world.StepFor(0.5);
  draws = {0.1f, 0.5f};  // overshoot by 16 degrees
  wheel->OnClickStop();
  EXPECT_TRUE(wheel->GoesOver());
  EXPECT_FLOAT_EQ(wheel->GoesOverAngle(), 16);
  bool turnedBack = false;
  for (int i = 0; i < 3000 && wheel->IsRotating(); ++i) {
    world.Step();
    // Turning back is a passing state that is over when the loop ends, so it is noted along the
    // way.
    turnedBack = turnedBack || wheel->IsRotatingBack();
  }
  EXPECT_TRUE(turnedBack);
  EXPECT_NEAR(Angle(), 90, 0.01);
  EXPECT_EQ(world.Player().Funds->Gems, 50);  // until the count-up ends
  world.StepFor(3);
  EXPECT_EQ(world.Player().Funds->Gems, 55);
  EXPECT_FALSE(wheel->IsVisible());

  // Each stop draws afresh.
  Collect(3, 0, 5);
  // One number is enough here: 0.7 means no overshoot, so no angle has to be drawn for it.
  draws = {0.7f};
  wheel->OnClickStop();
  EXPECT_FALSE(wheel->GoesOver());
}

TEST_F(DailyWheel, RepliesWithoutAPrizeOrWithItemsEndAsTheyShould) {
  // No slot: the popup, the wheel stays closed.
  Collect(0, 100, 0);
  EXPECT_EQ(world.panels.popUp->text->text(), "Invalid reward packet!");
  EXPECT_FALSE(wheel->IsVisible());

  // A slot with nothing in it ends the spin and closes the wheel.
  Collect(2, 0, 0);
  wheel->OnClickStop();
  StepUntilStopped();
  EXPECT_FALSE(wheel->IsVisible());

  // The chest slot without items pays its coins (no funds bar: at once).
  Collect(6, 70, 0);
  wheel->OnClickStop();
  StepUntilStopped();
  // The starting 100 plus 70. The 100 coins in the reply without a slot were not paid.
  EXPECT_EQ(world.Coins(), 170);
  EXPECT_FALSE(world.reveal->IsRunning());

  // Items go through the reveal.
  TreasureItemLootResult cards;
  cards.ItemCategory = static_cast<std::int32_t>(ITEM_TYPE::AMULET);
  cards.ItemID = 3;
  cards.ItemCount = 5;
  Collect(2, 0, 0, {cards});
  wheel->OnClickStop();
  StepUntilStopped();
  ASSERT_TRUE(world.reveal->IsRunning());
  test::MenuWorld::PressBack();
  EXPECT_EQ(world.Player().UnlockedItems.back().ItemID, 3);
  EXPECT_FALSE(wheel->IsVisible());
}

}  // namespace
}  // namespace Vellgard
