/*
 * Checks the kill milestones from both sides: which one comes next above a total, and which chests
 * a gain in kills earns. Each test walks a table of boundary values and prints the inputs of a
 * case that fails.
 */
#include "game/network/kill_reward_registry.h"

#include <gtest/gtest.h>

#include <limits>

namespace Vellgard {
namespace {

TEST(KillRewardRegistry, NextRewardIsTheFirstMilestoneAboveTheTotal) {
  struct Case {
    std::int32_t kills;
    std::optional<std::int32_t> next;
  };
  // Standing exactly on a milestone counts as having passed it, so 3 leads to 7, and from 125000
  // on there is no next one.
  for (const Case& c : {Case{-5, 3}, Case{0, 3}, Case{2, 3}, Case{3, 7}, Case{499, 500}, Case{500, 1000},
                        Case{124999, 125000}, Case{125000, std::nullopt},
                        Case{std::numeric_limits<std::int32_t>::max(), std::nullopt}}) {
    const auto reward = KillRewardRegistry::GetNextKillReward(c.kills);
    ASSERT_EQ(reward.has_value(), c.next.has_value()) << c.kills;
    if (reward) {
      EXPECT_EQ(reward->KillsRequired, *c.next) << c.kills;
      EXPECT_EQ(reward->TreasureID, KillRewardRegistry::NORMAL_CHEST_ID);
    }
  }
}

TEST(KillRewardRegistry, NewRewardsForEveryMilestonePassed) {
  struct Case {
    std::int32_t before;
    std::int32_t added;
    std::vector<std::int32_t> chests;
  };
  // A milestone counts when it lies above `before` and not above `before + added`: 495 plus 600 is
  // 1095, which passes 500 and 1000 and gives chests 1 and 2. A sum past the int32 limit must not
  // wrap round.
  const Case cases[] = {
      {495, 10, {1}},
      {495, 600, {1, 2}},
      {3, 0, {}},
      {2, 1, {1}},
      {3, 3, {}},
      {499, 1, {1}},
      {500, 500, {2}},
      {0, 12, {1, 1, 1}},
      {5, -3, {}},
      {124999, 1, {2}},
      {125000, 1000, {}},
      {std::numeric_limits<std::int32_t>::max() - 1, 10, {}},
      {0, std::numeric_limits<std::int32_t>::max(), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
                                                     2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KillRewardRegistry::GetNewRewards(c.before, c.added), c.chests) << c.before << " + " << c.added;
  }
}

}  // namespace
}  // namespace Vellgard
