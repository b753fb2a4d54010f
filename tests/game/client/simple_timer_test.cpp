/*
 * Checks that SimpleTimer adds up every step whatever its on flag says, and that the total returns
 * to zero on ResetTimer and on StartTimer(true) but not on StopTimer.
 */
#include "game/client/simple_timer.h"

#include <gtest/gtest.h>

namespace Vellgard {
namespace {

TEST(SimpleTimer, AccumulatesWhetherOnOrOffAndStartsOverOnReset) {
  SimpleTimer timer;
  timer.UpdateTimer(0.5f);  // counted although the timer is off
  timer.StartTimer(false);
  EXPECT_TRUE(timer.TimerON);
  timer.UpdateTimer(1.25f);
  EXPECT_FLOAT_EQ(timer.TimeSpent, 1.75f);
  timer.StopTimer();
  EXPECT_FALSE(timer.TimerON);
  timer.UpdateTimer(0.25f);
  // ResetTimer returns the total it clears, here 1.75 + 0.25.
  EXPECT_FLOAT_EQ(timer.ResetTimer(), 2.0f);
  EXPECT_FLOAT_EQ(timer.TimeSpent, 0);
  timer.UpdateTimer(3);
  timer.StartTimer(true);
  EXPECT_FLOAT_EQ(timer.TimeSpent, 0);
}

}  // namespace
}  // namespace Vellgard
